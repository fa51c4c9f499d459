# Fetches and unpacks a source package from the mirror this machine already
# uses, through a private apt configuration: the machine's own sources and
# lists stay as they are. Sourced by the scripts that cross-build for Windows.
#
#   fetch_debian_source WORKDIR PACKAGE[=VERSION] DESTINATION

# The first mirror of a suite in /etc/apt/sources.list or sources.list.d.
debian_mirror() {
  local suite="$1"
  # one-line format: deb [options] URI SUITE COMPONENTS...
  if [ -f /etc/apt/sources.list ]; then
    sed -E 's/\[[^]]*\]//' /etc/apt/sources.list |
      awk -v s="$suite" '$1 == "deb" && $3 == s { print $2; exit }'
  fi
  # deb822 format: stanzas with Types, URIs and Suites fields
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk -v s="$suite" '
      function flush() { if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " s " ") && uri != "") { print uri; found = 1; exit } }
      /^[ \t]*$/ { flush(); types = suites = uri = ""; next }
      /^Types:/  { sub(/^Types:[ \t]*/, ""); types = $0 }
      /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
      /^URIs:/   { uri = $2 }
      END { if (!found) flush() }'
}

fetch_debian_source() {
  local work="$1" package="$2" destination="$3"
  local suite mirror apt_dir signed=""
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  mirror="$(debian_mirror "$suite" | head -n 1)"
  [ -n "$mirror" ] || { echo "No Debian mirror for $suite in /etc/apt/sources.list*" >&2; return 1; }
  apt_dir="$work/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  [ -f /usr/share/keyrings/debian-archive-keyring.gpg ] &&
    signed="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
  # The suite and its security updates: an installed package may come from either.
  {
    echo "deb-src ${signed}${mirror} ${suite} main"
    echo "deb-src ${signed}${mirror} ${suite}-updates main"
  } >"$apt_dir/sources.list"
  local apt=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=-
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
  "${apt[@]}" update >/dev/null
  local download="$work/download-${package%%=*}"
  rm -rf "$download" "$destination"
  mkdir -p "$download"
  [[ "$package" == *=* ]] || package="$package/$suite"
  (cd "$download" && "${apt[@]}" source --download-only "$package" >/dev/null)
  # (Its signature check warns: the Debian keyring is not installed. apt has
  # already checked the files against the archive's signed index.)
  dpkg-source -x "$download"/*.dsc "$destination" >"$work/dpkg-source.log" 2>&1 ||
    { cat "$work/dpkg-source.log" >&2; return 1; }
}
