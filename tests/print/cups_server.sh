#!/bin/sh
# A private CUPS server for the print tests: its own configuration, spool, logs and socket
# in a temporary folder, so the machine's own print system is never touched.
#
#   cups_server.sh start STATEFILE [PRINTER]   start it; with PRINTER, add a PDF printer
#   cups_server.sh stop STATEFILE              stop it by its process id and remove it all
#
# STATEFILE receives the folder; the tests read it to find the socket (ROOT/cups.sock)
# and the PDF output folder (ROOT/pdf).
#
# cups-pdf reads its configuration only from /etc/cups: a printer whose device is
# cups-pdf:/NAME reads /etc/cups/cups-pdf-NAME.conf. The printer gets a name unique to
# this run, and that one file, which sends every output, spool file and log into the
# private folder, is removed again on stop.
set -eu

action=$1
state=$2

stop() {
    [ -f "$state" ] || return 0
    root=$(cat "$state")
    if [ -f "$root/cupsd.pid" ]; then
        pid=$(cat "$root/cupsd.pid")
        if kill "$pid" 2>/dev/null; then
            i=0
            while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
            kill -9 "$pid" 2>/dev/null || true
        fi
    fi
    if [ -f "$root/cups-pdf.conf.path" ]; then
        rm -f "$(cat "$root/cups-pdf.conf.path")"
    fi
    case "$root" in
        /tmp/pelorin-cups.*) rm -rf "$root" ;;
    esac
    rm -f "$state"
}

case "$action" in
stop)
    stop
    exit 0
    ;;
start)
    printer=${3:-}
    stop  # a run that died before its cleanup
    root=$(mktemp -d /tmp/pelorin-cups.XXXXXX)
    echo "$root" >"$state"
    # Filters run as the unprivileged lp user and must reach the spool.
    chmod 755 "$root"
    mkdir -p "$root/etc/ppd" "$root/spool/tmp" "$root/cache" "$root/state" "$root/log" "$root/pdf" "$root/cups-pdf"
    chmod 1777 "$root/pdf"
    cat >"$root/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
Printcap $root/printcap
FileDevice No
SystemGroup root
Sandboxing relaxed
CONF
    cat >"$root/cupsd.conf" <<CONF
LogLevel warn
Listen $root/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" \
        </dev/null >"$root/log/cupsd.out" 2>&1 &
    echo $! >"$root/cupsd.pid"
    export CUPS_SERVER="$root/cups.sock"
    i=0
    until [ -S "$root/cups.sock" ] && lpstat -r 2>/dev/null | grep -q 'is running'; do
        i=$((i + 1))
        if [ $i -gt 100 ] || ! kill -0 "$(cat "$root/cupsd.pid")" 2>/dev/null; then
            echo "cupsd did not start:" >&2
            cat "$root/log/cupsd.out" "$root/log/error_log" >&2 2>/dev/null || true
            stop
            exit 1
        fi
        sleep 0.05
    done
    if [ -n "$printer" ]; then
        name="${printer}_$(basename "$root" | sed 's/^pelorin-cups\.//')"
        conf="/etc/cups/cups-pdf-$name.conf"
        echo "$conf" >"$root/cups-pdf.conf.path"
        cat >"$conf" <<CONF
Out $root/pdf
AnonDirName $root/pdf
Spool $root/cups-pdf
Log $root/log
GSTmp $root/spool/tmp
UserUMask 0022
CONF
        lpadmin -p "$name" -v "cups-pdf:/$name" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>"$root/log/lpadmin.err" || {
            cat "$root/log/lpadmin.err" >&2
            stop
            exit 1
        }
        echo "$name" >"$root/printer"
    fi
    ;;
*)
    echo "usage: $0 start|stop STATEFILE [PRINTER]" >&2
    exit 2
    ;;
esac
