#!/usr/bin/env bash
# The demo: writes the made-up sample set into a fresh folder and runs the
# programs on it, each run in a folder of its own, then builds the atlas of
# the sample set, its dungeons, its world and its towns and people, twice:
# from the sample's folder and as a player would, in a folder of the game's
# files alone.
#   tools/demo.sh BUILD-FOLDER DEMO-FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
demo=$2
sample_data=$build/tools/sample_data
vaultplan=$build/vaultplan
vaultcell=$build/vaultcell
vaulttiles=$build/vaulttiles
vaultatlas=$build/vaultatlas

rm -rf "$demo"
mkdir -p "$demo"
"$sample_data" "$demo/sample"
# The runs' own folders lie beside the sample set.
sample=../sample

# run FOLDER INPUT PROGRAM ARGS...: copies INPUT (the game file or disk image
# the run reads under its default name) from the sample set into FOLDER and
# runs the program there.
run() {
  local folder=$demo/$1 input=$2
  shift 2
  mkdir -p "$folder"
  [ "$input" = - ] || cp "$demo/sample/$input" "$folder/"
  echo "  $(basename "$1") ${*:2}"
  (cd "$folder" && "$@")
  echo "    -> $(find "$folder" -name 'u5.*.bmp' | wc -l) pictures in $folder"
}

echo "sample set (game files, disk images, tile file, template sheets): $demo/sample"
echo "level maps:"
run vaultplan-pc DUNGEON.DAT "$vaultplan" --pc "$sample/vaultplan.bmp"
run vaultplan-pc98 U5_Program.fdi "$vaultplan" --pc98 "$sample/vaultplan.bmp"
run vaultplan-x68k - "$vaultplan" --x68k --disk "$sample/u5-program.xdf" "$sample/vaultplan.bmp"
echo "combat rooms:"
run vaultcell-plain DUNGEON.CBT "$vaultcell" "$sample/vaultcell.bmp"
run vaultcell-item-enemy-west U5_Program.fdi "$vaultcell" --pc98 --item --enemy --west \
  "$sample/vaultcell.bmp" "$sample/vaultcell-mask.bmp"
run vaultcell-trick - "$vaultcell" --x68k --disk "$sample/u5-program.xdf" --trick \
  --switch-tile-border --change-tile-mesh --half-tone \
  "$sample/vaultcell.bmp" "$sample/vaultcell-mask.bmp"
echo "from the game folder (the sample's own TILES.16):"
tiles=$demo/vaulttiles
mkdir -p "$tiles"
cp "$demo/sample/TILES.16" "$tiles/"
echo "  vaulttiles --mask"
(cd "$tiles" && "$vaulttiles" --mask)
echo "    (in $tiles)"
run vaultplan-tiles DUNGEON.DAT "$vaultplan" ../vaulttiles/vaultplan.bmp
run vaultcell-tiles DUNGEON.CBT "$vaultcell" --item --enemy ../vaulttiles/vaultcell.bmp \
  ../vaulttiles/vaultcell-mask.bmp
echo "the pictures are in $demo (one folder per run)"
echo "atlases:"
echo "  vaultatlas ../atlas (in $demo/sample, with its default sheets and mask)"
(cd "$demo/sample" && "$vaultatlas" ../atlas)
echo "  vaultatlas (in $demo/game, a game folder: its files and TILES.16, no sheet)"
game=$demo/game
mkdir -p "$game"
cp "$demo/sample/DUNGEON.DAT" "$demo/sample/DUNGEON.CBT" "$demo/sample/TILES.16" \
  "$demo/sample/LOOK2.DAT" "$demo/sample/DATA.OVL" "$demo/sample/BRIT.DAT" \
  "$demo/sample/UNDER.DAT" "$demo/sample/SIGNS.DAT" "$game/"
for stem in TOWNE DWELLING CASTLE KEEP; do
  cp "$demo/sample/$stem.DAT" "$demo/sample/$stem.NPC" "$demo/sample/$stem.TLK" "$game/"
done
(cd "$game" && "$vaultatlas")
echo "the atlas of the game folder: $(cd "$game/atlas" && pwd)/index.html"
atlas=$(cd "$demo/atlas" && pwd)
echo "the world's maps: britannia.html and underworld.html beside each index.html"
echo "a town's page, its people at each time of day: $atlas/moonglow.html"
echo "what a person says, on their place's page: $atlas/moonglow.html#talk-1"
echo "everybody with a name: $atlas/people.html"
echo "who to ask about what: $atlas/keywords.html"
echo "open $atlas/index.html"
