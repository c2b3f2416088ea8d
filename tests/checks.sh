# Shared by the shell tests that list every failed check before they end (source it):
# a scratch folder $work removed at exit, `fail TEXT` to count a failed check, and
# `finish TEXT`, which says TEXT when nothing failed and gives the test's status.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
finish() {
    ((failures == 0)) && echo "$*"
    ((failures == 0))
}
