#!/bin/sh
# The window's translation sources are complete: lupdate finds no text of the code that
# they lack and none that they hold in vain, and every text has its English, free of
# Russian letters.
#   translation_sources_test.sh SOURCE_DIR
set -eu
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$root"/data/translations/*.ts "$tmp"/
"$root/scripts/update-translations" "$tmp" >"$tmp/lupdate.log" 2>&1 || {
  cat "$tmp/lupdate.log"
  exit 1
}
status=0
for ts in "$root"/data/translations/*.ts; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$tmp/$name"; then
    echo "$name does not match the code: run scripts/update-translations and translate what it adds"
    diff "$ts" "$tmp/$name" | head -40
    status=1
  fi
  if grep -n -e 'type="unfinished"' -e 'type="vanished"' -e 'type="obsolete"' \
    -e '<translation></translation>' -e '<translation/>' "$ts"; then
    echo "$name: the entries above have no finished English"
    status=1
  fi
  # Every translation, a long one over several lines included, without Cyrillic.
  if ! perl -0777 -ne 'my $bad = 0;
      while (/<translation[^>]*>(.*?)<\/translation>/sg) {
        my $text = $1;
        if ($text =~ /[\xD0-\xD3][\x80-\xBF]/) { print "Russian in the English: $text\n"; $bad = 1; }
      }
      exit $bad' "$ts"; then
    echo "$name: Russian letters in the English translations above"
    status=1
  fi
done
exit $status
