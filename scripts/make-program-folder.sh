#!/usr/bin/env bash
# Builds a program folder: dat_hotel.s3db from db/schema.sql and db/seed.sql,
# the three text files the start-up reads, the folders backup, CSV and picture,
# and the pictures of the room boards, the "no photo" picture, the logo and the
# document screens' pictures (refresh.jpg, brand.jpg, business.jpg).
# The program is started with this folder as its working folder.
#
#   scripts/make-program-folder.sh DIR
#
# An existing database is never replaced: the script stops and changes nothing.
set -euo pipefail

if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi
command -v sqlite3 >/dev/null || { echo "$0: the sqlite3 command is needed" >&2; exit 1; }

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
dir="$(cd "$1" && pwd)"
database="$dir/dat_hotel.s3db"
if [ -e "$database" ]; then
  echo "$0: $database exists; it is left as it is" >&2
  exit 1
fi

# Built aside and moved in whole, so a failed statement leaves no half-made file.
partial="$dir/.dat_hotel.s3db.$$"
trap 'rm -f "$partial"' EXIT
cat "$source_dir/db/schema.sql" "$source_dir/db/seed.sql" | sqlite3 -bail "$partial"
mv "$partial" "$database"

# The program takes the whole text of app_path.txt as the folder, so it ends
# with the separator and no line break follows.
printf '%s/' "$dir" > "$dir/app_path.txt"
printf '3' > "$dir/APP_DATABASE.txt"
printf '0' > "$dir/App_Cash.txt"

mkdir -p "$dir/backup" "$dir/CSV" "$dir/picture"
pictures="$source_dir/db/pictures"
cp "$pictures/temp.jpg" "$dir/picture/temp.jpg"
cp "$pictures/use.jpg" "$pictures/no_use.jpg" "$pictures/booking.jpg" "$pictures/logo.bmp" \
   "$pictures/refresh.jpg" "$pictures/brand.jpg" "$pictures/business.jpg" "$dir/"

echo "program folder: $dir"
