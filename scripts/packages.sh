# Sourced by the other scripts: goes to the project's root and provides `need`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Whether this machine has what a Debian package provides, from that package or from elsewhere.
have() {
  case $1 in
    clang) command -v clang++ ;;
    ninja-build) command -v ninja ;;
    binutils) command -v objdump ;;
    qemu-user) command -v qemu-x86_64 && command -v qemu-i386 ;;
    googletest) test -d /usr/src/googletest ;;
    g++-multilib) links '<iostream>' -m32 ;;
    libclang-rt-dev) links '<cstddef>' -fsanitize=address,undefined ;;
    libgtest-dev) links '<gtest/gtest.h>' -lgtest -pthread ;;
    libbenchmark-dev) links '<benchmark/benchmark.h>' -lbenchmark ;;
    libopencv-imgproc-dev) links '<cstddef>' -lopencv_imgproc ;;
    libpng-dev) links '<png.h>' -lpng ;;
    *) command -v "$1" ;;
  esac >/dev/null 2>&1
}

# links HEADER FLAG...: whether Clang can build a program that includes the header.
links() { printf '#include %s\nint main() {}\n' "$1" | clang++ -x c++ - -o /dev/null "${@:2}"; }

# need PACKAGE...: on Debian installs the ones that are missing, as root or through sudo; where it
# cannot, names them and stops.
need() {
  local package missing=() sudo=()
  for package in clang cmake ninja-build "$@"; do
    have "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "Please install what these Debian packages provide: ${missing[*]}" >&2
    exit 1
  fi
  if ((EUID != 0)) && command -v sudo >/dev/null; then sudo=(sudo); fi
  if ((EUID == 0 || ${#sudo[@]} > 0)); then
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq &&
      "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null &&
      return 0
  fi
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Please install them as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
}
