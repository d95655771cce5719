#!/usr/bin/env bash
# Installs the build into a scratch folder with cmake --install and checks what a user
# gets: both programs with their version, the desktop entry, the icon in three sizes and
# the AppStream metadata (validated by desktop-file-validate and appstreamcli), manual pages
# in English and Russian that agree with --help in the same language, whose synopsis names
# every option they describe and whose examples print what they show, and the search of
# messages.txt as the installed program reports it.
#   installed_files_test.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build="$1" version="$2" id="$3"
source "$(dirname "$0")/../shell_checks.sh"
root="$scratch/usr"

cmake --install "$build" --prefix "$root" >/dev/null

for file in bin/mincard bin/mincard-cli share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/man/man1/mincard.1.gz share/man/man1/mincard-cli.1.gz \
  share/man/ru/man1/mincard.1.gz share/man/ru/man1/mincard-cli.1.gz \
  share/doc/mincard/copyright share/doc/mincard/changelog.gz; do
  [ -f "$root/$file" ] || fail "not installed: $file"
done
for size in 48 256; do
  file -b "$root/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "^PNG image data, $size x $size," ||
    fail "the $size px icon is not a $size x $size PNG"
done

# The desktop entry starts an installed program and names the installed icon.
entry="$root/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
[ -x "$root/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "Icon= does not name the installed icon $id"
grep -qx 'Name\[ru\]=Минимизация ДНФ' "$entry" || fail "the Russian name is not the window's title"
grep -q '^Categories=Education;Science;' "$entry" || fail "categories are not Education and Science"
# The desktop entry opens the function file, whose type the installed MIME package
# gives by its extension and by its first line, as the program writes them.
mime_type="$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$entry")"
[ "$mime_type" = application/x-mincard-function ] || fail "MimeType=$mime_type is not the function file's"
grep -q '^Exec=mincard %f$' "$entry" || fail "Exec= does not pass the file to open"
cp -r "$root/share/mime" "$scratch/mime"
# It warns of a folder outside the search path; it names a wrong package by its file.
update-mime-database "$scratch/mime" 2>"$scratch/mime.err" || fail "update-mime-database fails"
! grep -q "$id" "$scratch/mime.err" || fail "update-mime-database: $(cat "$scratch/mime.err")"
grep -qx "50:$mime_type:\*.mincard" "$scratch/mime/globs2" || fail "no glob *.mincard for $mime_type"
grep -q "$mime_type" "$scratch/mime/magic" || fail "no magic for $mime_type"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli rejects the metadata"
appstreamcli validate-tree --no-net "$scratch" || fail "appstreamcli rejects the installed tree"

# Version: the number of CMakeLists.txt, with no display.
for program in mincard mincard-cli; do
  shown="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/$program" --version)" ||
    fail "$program --version failed"
  [ "$shown" = "$program $version" ] || fail "$program --version printed '$shown'"
done

# The text of one section of a manual page, without its heading.
man_section() {
  zcat "$1" | awk -v name="$2" '/^\.SH /{on = ($0 == ".SH " name); next} on'
}
# The options that a manual page describes in its section of options, one a line, sorted.
man_options() {
  man_section "$1" "$2" | awk 'tp {print} {tp = /^\.TP/}' | grep -oE '\\-\\-[a-z\\-]+' |
    sed 's/\\-/-/g' | sort
}
# The options that a manual page's synopsis names, one a line, sorted.
synopsis_options() {
  man_section "$1" "$2" | grep -oE '\\-\\-[a-z\\-]+' | sed 's/\\-/-/g' | sort -u
}
# The exit statuses that a manual page lists in its section of them.
man_statuses() {
  man_section "$1" "$2" | awk 'tp {print $2} {tp = /^\.TP/}' | sort
}
# Runs the examples of a manual page (a line "$ COMMAND", then the lines it prints) in
# the locale given, and counts them in example_count.
check_examples() {
  local page="$1" section="$2" locale="$3" command="" expected="" line
  run_example() {
    local actual
    actual="$(env -u LC_ALL -u LC_MESSAGES -u LANG $locale PATH="$root/bin:$PATH" \
      bash -c "$command")" || fail "$page: '$command' failed"
    [ "$actual" = "${expected%$'\n'}" ] ||
      fail "$page: '$command' printed"$'\n'"$actual"$'\n'"instead of"$'\n'"$expected"
    example_count=$((example_count + 1))
  }
  while IFS= read -r line; do
    if [[ "$line" == '$ '* ]]; then
      [ -z "$command" ] || run_example
      command="${line#\$ }" expected=""
    else
      expected+="$line"$'\n'
    fi
  done < <(man_section "$page" "$section" | sed -n '/^\.nf/,/^\.fi/{/^\./!p}' | sed 's/\\-/-/g')
  [ -z "$command" ] || run_example
}

# One page per program in each language, in its folder, with the names of its sections
# and the locale whose --help it matches. The English pages hold no Cyrillic but the
# answers for the constants, which are the same in every locale.
for language in en ru; do
  if [ "$language" = en ]; then
    folder=man1 locale=LANG=C.UTF-8 synopsis=SYNOPSIS options=OPTIONS statuses="EXIT STATUS"
    examples=EXAMPLES
    statuses_heading='Exit status:'
  else
    folder=ru/man1 locale=LANG=ru_RU.UTF-8 synopsis=ОБЗОР options=ПАРАМЕТРЫ statuses="КОД ВЫХОДА"
    examples=ПРИМЕРЫ statuses_heading='Коды выхода:'
  fi
  for program in mincard mincard-cli; do
    page="$root/share/man/$folder/$program.1.gz"
    help="$(env -u LC_ALL -u LC_MESSAGES -u LANG $locale "$root/bin/$program" --help)"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$folder/$program.1: groff says: $warnings"
    [ -n "$(man_options "$page" "$options")" ] || fail "$folder/$program.1 has no $options"
    [ "$(man_options "$page" "$options")" = "$(grep -oE '^ +--[a-z-]+' <<<"$help" | tr -d ' ' | sort)" ] ||
      fail "$folder/$program.1 and $program --help ($locale) name different options"
    [ "$(synopsis_options "$page" "$synopsis")" = "$(man_options "$page" "$options" | sort -u)" ] ||
      fail "the synopsis of $folder/$program.1 and its $options name different options"
    help_statuses="$(sed -n "/^$statuses_heading/,\$p" <<<"$help" | { grep -oE '[0-9]+ —' || true; } |
      cut -d' ' -f1 | sort)"
    [ "$(man_statuses "$page" "$statuses")" = "$help_statuses" ] ||
      fail "$folder/$program.1 and $program --help ($locale) name different exit statuses"
    if [ "$language" = en ]; then
      ! zcat "$page" | sed 's/F = [01] ([^)]*)//g' | grep -qP '[\x{0400}-\x{04FF}]' ||
        fail "the English $program.1 holds Cyrillic"
    else
      zcat "$page" | grep -qP '[\x{0400}-\x{04FF}]' || fail "the Russian $program.1 is not in Russian"
    fi
  done
  example_count=0
  check_examples "$root/share/man/$folder/mincard-cli.1.gz" "$examples" "$locale"
  [ "$example_count" -ge 3 ] || fail "$folder/mincard-cli.1 has $example_count examples, not three"
done

# messages.txt: the program's folder, the user's data folder, the system data folders.
mkdir -p "$scratch/system/mincard"
echo "Шаг 0" >"$scratch/system/mincard/messages.txt"
help="$(XDG_DATA_HOME="$scratch/home" XDG_DATA_DIRS="$scratch/other:$scratch/system" \
  env -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "$root/bin/mincard" --help)"
[ "$(grep -A4 'messages.txt в папках:' <<<"$help" | tail -n4 | sed 's/^ *//')" = \
  "$root/bin"$'\n'"$scratch/home/mincard"$'\n'"$scratch/other/mincard"$'\n'"$scratch/system/mincard" ] ||
  fail "mincard --help lists other folders for messages.txt:"$'\n'"$help"
grep -qx "Сейчас используется $scratch/system/mincard/messages.txt." <<<"$help" ||
  fail "mincard --help does not name the file in the system data folder:"$'\n'"$help"

finish "the installed files passed"
