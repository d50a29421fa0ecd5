#!/usr/bin/env bash
# Installs what the build needs and is missing; does nothing when everything is there.
set -euo pipefail

debian_packages=(g++ clang lld cmake ninja-build ccache pkg-config qt6-base-dev qt6-declarative-dev qt6-speech-dev
  qt6-speech-flite-plugin librtmidi-dev jackd1 xvfb xdotool openbox x11-utils libxcb1-dev libgtest-dev libgmock-dev
  libbenchmark-dev)
brew_formulae=(cmake ninja ccache pkg-config qt rtmidi jack googletest google-benchmark)

if [ "$(uname)" = "Darwin" ]; then
  missing=()
  for formula in "${brew_formulae[@]}"; do
    brew list --formula "$formula" >/dev/null 2>&1 || missing+=("$formula")
  done
  if [ ${#missing[@]} -gt 0 ]; then brew install "${missing[@]}"; fi
  exit 0
fi

missing=()
for package in "${debian_packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
