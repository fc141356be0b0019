# Shared by the set-up scripts: installs the Debian packages a step needs, and
# the number of parallel build and test jobs (JOBS=4 bash scripts/test.sh;
# default: all cores).
JOBS=${JOBS:-$(nproc)}
export JOBS

# need_packages PKG...: installs the missing ones with apt-get (as root), or
# prints the exact command to run and stops.
need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing ${missing[*]} ..."
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "These packages are missing. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}
