#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Minimal Debian roots made with debootstrap from the Debian mirror this
# machine uses; sourced by debian-releases.sh, windows-root.sh and
# web-root.sh, run as root.

# The machine's own Debian mirror, as apt knows it.
debian_mirror() {
    local mirror
    # apt's own field name, not the shell's.
    # shellcheck disable=SC2016
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 2>/dev/null |
        grep -m 1 -E '/debian/?$' || true)
    echo "${mirror:-http://deb.debian.org/debian}"
}

need_debootstrap() {
    command -v debootstrap >/dev/null ||
        { apt-get update -qq && apt-get install -y -qq debootstrap; }
}

# make_root RELEASE ROOT LOG: a fresh minimal root in place of ROOT; what
# debootstrap says goes to LOG.
make_root() {
    local release=$1 root=$2 log=$3
    umount_root "$root"
    # Never remove a root while anything is still mounted in it.
    if grep -q " $root/" /proc/mounts; then
        echo "still mounted in $root" >"$log"
        return 1
    fi
    rm -rf "$root"
    debootstrap --variant=minbase "$release" "$root" "$(debian_mirror)" >"$log" 2>&1 || return 1
    # An unstable mirror's index may be older than its Valid-Until.
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99addition10"
}

# mount_root ROOT: what builds and X servers need there; umount_root undoes it.
mount_root() {
    local root=$1
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    mount -t proc proc "$root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
}

umount_root() {
    local m
    for m in dev/shm dev/pts proc; do
        if mountpoint -q "$1/$m" 2>/dev/null; then umount -l "$1/$m"; fi
    done
    return 0
}

# copy_source ROOT: the project's source, without builds or history, to
# /src/addition10 there, whose cross builds (build-cross) stay for the test
# and the benchmark that come after the build.
copy_source() {
    mkdir -p "$1/src/addition10"
    find "$1/src/addition10" -mindepth 1 -maxdepth 1 ! -name build-cross -exec rm -rf {} +
    tar -c --exclude='./build*' --exclude='./obj-*' --exclude='./.git' . |
        tar -x -C "$1/src/addition10"
}

# run_in_root ROOT COMMAND...: COMMAND there, with a clean environment.
run_in_root() {
    local root=$1
    shift
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# enter_kept_root RELEASE: the root $root, made once in $base (both set by
# the script that sources this one) and kept, with
# Debian's sources too; the packages ROOT_PACKAGES and the locales
# ROOT_LOCALES (German alone unless set) installed again whenever either
# list changes; mounted until the calling
# script ends; the project's source copied in.
enter_kept_root() {
    : "${base:?}" "${root:?}"
    local release=$1
    export DEBIAN_FRONTEND=noninteractive
    need_debootstrap
    mkdir -p "$base"
    umount_root "$root"
    trap 'umount_root "$root"' EXIT
    if [ ! -e "$root/.made" ]; then
        echo "== a fresh $release root (${root#"$PWD"/})"
        make_root "$release" "$root" "$base/debootstrap.log" ||
            { tail -n 20 "$base/debootstrap.log"; exit 1; }
        local mirror
        mirror=$(debian_mirror)
        printf 'deb %s %s main\ndeb-src %s %s main\n' "$mirror" "$release" "$mirror" "$release" \
            >"$root/etc/apt/sources.list"
        touch "$root/.made"
    fi
    mount_root "$root"
    local wanted locales=(de_DE)
    wanted=$(printf '%s\n' "${ROOT_PACKAGES[@]}")
    if [ -n "${ROOT_LOCALES[*]:-}" ]; then
        locales=("${ROOT_LOCALES[@]}")
        wanted+=$'\n'"locales: ${locales[*]}"
    fi
    if [ "$(cat "$root/.packages" 2>/dev/null)" != "$wanted" ]; then
        echo "== installing what the build and its test need"
        # shellcheck disable=SC2016 # expanded in the root
        run_in_root "$root" bash -c 'locales=$1
            shift
            apt-get update -qq &&
            apt-get install -y -qq --no-install-recommends "$@" &&
            for locale in $locales; do localedef -i "$locale" -f UTF-8 "$locale.UTF-8" || exit; done' \
            - "${locales[*]}" "${ROOT_PACKAGES[@]}" \
            >"$base/apt.log" 2>&1 || { tail -n 20 "$base/apt.log"; exit 1; }
        printf '%s\n' "$wanted" >"$root/.packages"
    fi
    copy_source "$root"
}
