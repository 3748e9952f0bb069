// Loaded with LD_PRELOAD into the tool: every rename the system is asked for fails with
// EIO, after the data was written, as a failing disk or a full journal would refuse it.
// Qt replaces a file with rename (QSaveFile through QFile); renameat and renameat2 are
// refused too, so that no other way round is left open. Declared here rather than taken
// from <cstdio>, whose declarations carry noexcept clauses of their own.
#include <cerrno>

extern "C" {

int rename(const char*, const char*) {
    errno = EIO;
    return -1;
}

int renameat(int, const char*, int, const char*) {
    errno = EIO;
    return -1;
}

int renameat2(int, const char*, int, const char*, unsigned int) {
    errno = EIO;
    return -1;
}

}  // extern "C"
