# Sourced by the scripts: how many jobs run at once, QUORVET_JOBS or the
# number of cores.
jobs=${QUORVET_JOBS:-$(nproc)}
if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "QUORVET_JOBS must be a whole number of 1 or more, not \"$jobs\"" >&2
  exit 2
fi
