#!/bin/sh
# The package holds both programs and every file a desktop and a shell look for, at their
# standard places, and depends on the libraries its programs link and on the letters' font.
#   package_contents.sh DIR APP_ID
set -eu
dir=$1 id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
set -- "$dir"/deb/*.deb
deb=$1

contents=$(dpkg-deb --contents "$deb")
for file in \
    usr/bin/pelorin usr/bin/pelorin-cli \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/16x16/apps/$id.png \
    usr/share/icons/hicolor/32x32/apps/$id.png \
    usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/icons/hicolor/64x64/apps/$id.png \
    usr/share/icons/hicolor/128x128/apps/$id.png \
    usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/man/man1/pelorin.1.gz usr/share/man/man1/pelorin-cli.1.gz \
    usr/share/bash-completion/completions/pelorin-cli \
    usr/share/doc/pelorin/copyright usr/share/doc/pelorin/changelog.gz; do
    echo "$contents" | grep -q " \./$file\$" || fail "the package lacks /$file"
done
for program in pelorin pelorin-cli; do
    echo "$contents" | grep -q "^-rwxr-xr-x root/root .* \./usr/bin/$program\$" ||
        fail "/usr/bin/$program is not an executable owned by root"
done

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6gui6 libqt6widgets6 libqt6printsupport6 zlib1g libc6 fonts-liberation; do
    echo "$depends" | grep -q "\(^\|, \)$package\( (\|,\|\$\)" || fail "Depends lacks $package: $depends"
done
echo "PASS"
