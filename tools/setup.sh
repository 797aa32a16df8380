#!/usr/bin/env bash
# Installs what the project needs from Debian when it is missing: "play" for building and
# playing, "check" for the tests as well. As root it installs; otherwise it names what is missing.
set -euo pipefail

play_packages=(g++ make cmake pkg-config
    liballegro5-dev liballegro-image5-dev liballegro-ttf5-dev
    liballegro-audio5-dev liballegro-acodec5-dev
    fonts-dejavu-core libgl1-mesa-dri)
check_packages=(googletest libgtest-dev libbenchmark-dev libx11-dev
    xvfb xdotool x11-apps imagemagick python3)

wanted=("${play_packages[@]}")
if [ "${1:-play}" = check ]; then
    wanted+=("${check_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}) or run this command as root." >&2
    exit 1
fi
echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
