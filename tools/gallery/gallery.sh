#!/bin/bash
# Renders every screen of tools/gallery/screens.list on the four screen shapes (and the text screens in
# every language) with the headless program, against the local data server, and writes index.html.
# usage: gallery.sh PROGRAM DEVSERVER ASSETS OUT JOBS
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
shapes=(1024x768 1280x800 1920x1080 2160x1080)
ratios=(4_3 16_10 16_9 18_9)
# English first, then every language the app has strings for.
languages=(en)
for strings in "$root"/assets/Localized_*; do
    [ "${strings##*_}" = en ] || languages+=("${strings##*_}")
done

# One run: SCRIPT (root-relative, placeholders resolved) SHAPE LANG; screenshots go to OUT/LANG/SHAPE/NAME/.
run_one() {
    local script=$1 shape=$2 lang=$3
    local name
    name=$(basename "$script")
    local shots="$OUT/$lang/$shape/$name" data="$OUT/.runs/$lang-$shape-$name"
    rm -rf "$shots" "$data"
    mkdir -p "$shots" "$OUT/.runs"
    cp -r "$OUT/.seed/$lang" "$data"
    # A script may need settings of its own (a popup that is due): KEY VALUE lines beside it.
    if [ -f "$root/$script.settings" ]; then
        local key value
        while read -r key value; do
            case "$key" in '' | '#'*) continue ;; esac
            sed -i "/key=\"$key\"/d; s|</keyValueStore>|\t<entry key=\"$key\" value=\"$value\" />\n</keyValueStore>|" \
                "$data/UserDefault.xml"
        done <"$root/$script.settings"
    fi
    if ! "$PROGRAM" --headless --script "$root/$script.txt" --size "$shape" --screenshot-dir "$shots" \
        --data-dir "$data" --assets "$ASSETS" --lang "$lang" --seed 7 --server "$SERVER" \
        >"$shots/run.log" 2>&1; then
        echo "gallery: $script on $shape in $lang failed (see $shots/run.log and $data)" >&2
        return 1
    fi
    rm -rf "$data"
}

# The launch's downloads (documents, ad, banner and store pictures) into a data folder per language,
# which every run of that language starts from, so each run shows the same filled store and cache.
seed_language() {
    local lang=$1 seed="$OUT/.seed/$1" scratch="$OUT/.seed/$1-screenshots"
    local pictures
    pictures=$(grep -oh 'pics/[^<]*' "$root"/tools/devserver/samples/*.xml | sort -u | wc -l)
    rm -rf "$seed" "$scratch"
    mkdir -p "$seed" "$scratch"
    for _ in 1 2 3 4 5; do
        "$PROGRAM" --headless --script "$here/download.txt" --size 1280x800 --data-dir "$seed" \
            --screenshot-dir "$scratch" --assets "$ASSETS" --lang "$lang" --seed 7 --server "$SERVER" \
            >/dev/null 2>&1 || true
        if [ -z "$(find "$seed/cache" -name '.part-*')" ] &&
            [ "$(find "$seed/cache" -name '*.png' | wc -l)" -ge "$pictures" ]; then
            rm -rf "$scratch"
            return 0
        fi
    done
    echo "gallery: the downloads for $lang did not complete; its store may show placeholders" >&2
}

if [ "${1:-}" = --run-one ]; then
    shift
    run_one "$@"
    exit
fi
if [ "${1:-}" = --seed-language ]; then
    seed_language "$2"
    exit
fi

PROGRAM=$(realpath "$1")
DEVSERVER=$(realpath "$2")
ASSETS=$(realpath "$3")
OUT=$(realpath -m "$4")
JOBS=$5
mkdir -p "$OUT"

# The data server runs until its input ends: this script holds that input open and closes it on exit.
input="$OUT/.devserver-input"
rm -f "$input"
mkfifo "$input"
"$DEVSERVER" --port 0 --samples "$root/tools/devserver/samples" --pictures "$ASSETS" <"$input" \
    >"$OUT/devserver.log" 2>&1 &
server_pid=$!
exec 3>"$input"
trap 'exec 3>&-; wait $server_pid || true; rm -f "$input"' EXIT
for _ in $(seq 50); do
    grep -q 'listening on' "$OUT/devserver.log" && break
    sleep 0.1
done
SERVER=$(grep -o 'http://127.0.0.1:[0-9]*/' "$OUT/devserver.log" | head -1)
[ -n "$SERVER" ] || { echo "gallery: the data server did not start" >&2; exit 1; }
export PROGRAM ASSETS OUT SERVER

printf '%s\n' "${languages[@]}" | xargs -P "$JOBS" -I{} "$0" --seed-language {}

# The manifest as rows: SCRIPT LANGS SHOTS...; a script with {size} or {ratio} exists once per shape.
manifest() { grep -v '^[[:space:]]*\(#\|$\)' "$here/screens.list"; }
resolve() {
    local script=$1 i=$2
    script=${script//\{size\}/${shapes[$i]}}
    echo "${script//\{ratio\}/${ratios[$i]}}"
}
jobs_list() {
    local script langs
    while read -r script langs _; do
        local lang_list=(en)
        [ "$langs" = all ] && lang_list=("${languages[@]}")
        for i in "${!shapes[@]}"; do
            for lang in "${lang_list[@]}"; do
                echo "$(resolve "$script" "$i") ${shapes[$i]} $lang"
            done
        done
    done < <(manifest)
}
status=0
jobs_list | sort -u | xargs -P "$JOBS" -L 1 "$0" --run-one || status=1

# index.html: a section for every screen in English, then one per language with the text screens;
# a row per screenshot, a column per shape.
cell() {
    local file=$1
    if [ -f "$OUT/$file" ]; then
        echo "<td><a href=\"$file\"><img src=\"$file\" loading=\"lazy\"></a></td>"
    else
        echo "<td class=\"missing\">missing</td>"
    fi
}
section() {
    local lang=$1 only_text=$2 script langs shots
    echo "<h2 id=\"$lang\">$lang</h2><table><tr><th></th>"
    printf '<th>%s</th>' "${shapes[@]}"
    echo "</tr>"
    while read -r script langs shots; do
        [ "$only_text" = yes ] && [ "$langs" != all ] && continue
        # Without named screenshots, every one the script takes, in its order.
        [ -n "$shots" ] || shots=$(sed -n 's/^screenshot[[:space:]]\+\([^[:space:]#]*\).*/\1/p' \
            "$root/$(resolve "$script" 1).txt")
        for shot in $shots; do
            echo "<tr><th>$(basename "$script")<br>$shot</th>"
            for i in "${!shapes[@]}"; do
                cell "$lang/${shapes[$i]}/$(basename "$(resolve "$script" "$i")")/$shot.png"
            done
            echo "</tr>"
        done
    done < <(manifest)
    echo "</table>"
}
{
    echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Pebbleton gallery</title><style>'
    echo 'body{font-family:sans-serif}td,th{vertical-align:top;padding:4px}th{text-align:left;font-size:12px}'
    echo 'img{height:240px;border:1px solid #999}.missing{color:#c00}</style></head><body><h1>Pebbleton gallery</h1>'
    echo '<p>Every screen in English; then the screens with text in each language:'
    for lang in "${languages[@]}"; do echo "<a href=\"#$lang\">$lang</a>"; done
    echo '</p>'
    section en no
    for lang in "${languages[@]:1}"; do section "$lang" yes; done
    echo '</body></html>'
} >"$OUT/index.html"
echo "gallery: $OUT/index.html"
exit $status
