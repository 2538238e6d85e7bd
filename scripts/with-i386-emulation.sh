#!/usr/bin/env bash
# Runs a command where 32-bit x86 programs (wine's i386 processes) can execute.
#
#   scripts/with-i386-emulation.sh COMMAND [ARGS...]
#
# Where the machine runs them itself, the command simply runs. Elsewhere (virtual machines
# whose guests execute no 32-bit code) each i386 program runs under the CPU emulator
# qemu-i386, registered through binfmt_misc inside a private user, mount and pid namespace:
# nothing of the machine's own registration changes, and every process of the command ends
# with it. This needs qemu-i386 from qemu-user 10 or later (scripts/install-deps.sh installs it)
# and Linux 6.7 or later, which lets a user namespace mount its own binfmt_misc.
#
# Inside, only uid 0 is mapped: run no apt-get or dpkg there. A wineserver still running when
# the command ends is killed with it, so the command ends its wine sessions itself
# ("wineserver -k; wineserver -w").
set -euo pipefail

i386_loader=/lib/ld-linux.so.2
qemu=/usr/bin/qemu-i386

fail() {
  echo "with-i386-emulation: $*" >&2
  exit 1
}

[ $# -gt 0 ] || fail "usage: $0 COMMAND [ARGS...]"

if [ "${PF_I386_NAMESPACE:-}" = inside ]; then
  # The i386 ELF header with qemu's usual mask: class, data, version, type EXEC or DYN, i386.
  magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  error=$(mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>&1) ||
    fail "cannot mount binfmt_misc in the namespace (needs Linux 6.7 or later; this is" \
         "$(uname -r)): $error"
  # F: the emulator is opened now, so it is found whatever the command's mounts; P: argv[0] kept.
  printf '%s' ":qemu-i386:M::$magic:$mask:$qemu:PF" > /proc/sys/fs/binfmt_misc/register ||
    fail "cannot register $qemu for i386 programs with binfmt_misc"
  "$i386_loader" --version >/dev/null 2>&1 ||
    fail "an i386 program does not run under $qemu ($("$i386_loader" --version 2>&1 | head -n 1))"
  unset PF_I386_NAMESPACE
  exec "$@"
fi

[ -x "$i386_loader" ] || fail "$i386_loader is missing: install libc6:i386 (wine32 brings it)"
if "$i386_loader" --version >/dev/null 2>&1; then
  exec "$@"
fi
[ -x "$qemu" ] || fail "this machine runs no 32-bit x86 programs and $qemu is missing:" \
                       "install qemu-user 10 or later (scripts/install-deps.sh test)"
qemu_version=$("$qemu" --version | sed -n 's/^qemu-i386 version \([0-9][0-9]*\)\..*/\1/p')
[ "${qemu_version:-0}" -ge 10 ] ||
  fail "$qemu is version ${qemu_version:-unknown}; wine needs qemu-user 10 or later" \
       "(earlier ones take MAP_FIXED_NOREPLACE as a hint, and wine fails to map its memory)"
command -v unshare >/dev/null || fail "unshare (util-linux) is missing"
namespace=(unshare --user --map-root-user --mount --pid --fork --kill-child --mount-proc)
error=$("${namespace[@]}" true 2>&1) ||
  fail "cannot make the user, mount and pid namespace for the emulation: $error"
PF_I386_NAMESPACE=inside exec "${namespace[@]}" bash "$(realpath "$0")" "$@"
