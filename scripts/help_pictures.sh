#!/usr/bin/env bash
# Takes the manual's pictures: runs the screenshot programs of the tests on an X server of their
# own (Xvfb), in Japanese and in English, and copies the shots the manual shows into
# resources/help/ja/images and resources/help/en/images. The programs are built in the test
# build first (scripts/test.sh makes it). Run it again whenever a window the manual shows
# changes, and commit the pictures.
#   scripts/help_pictures.sh
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/test"
help="$top/resources/help"

# The screenshot programs, by their place in the build.
programs=(
  tests/dialogs/part_dialogs_shot
  tests/editor/shell_dialogs/shell_dialogs_shot
  tests/editor/document_window_shot
  tests/print/page_setup_shot
  tests/print/print_window_shot
  tests/print/preview_window_shot
)

# The manual's picture, then the shot it is in Japanese and in English. The main window's shot
# is taken in Japanese only.
pictures=(
  "main_window.png document_100.png document_100.png"
  "text_font.png text_ja_plain_font.png text_en_plain_font.png"
  "text_data.png text_ja_plain_data.png text_en_plain_data.png"
  "text_link.png text_ja_plain_link.png text_en_plain_link.png"
  "text_date.png text_ja_plain_date.png text_en_plain_date.png"
  "dot_font.png text_ja_dot_font.png text_en_dot_font.png"
  "assist_table.png text_ja_assist_table.png text_en_assist_table.png"
  "assist_data.png text_ja_assist_data.png text_en_assist_data.png"
  "barcode_type.png barcode_ja_code39.png barcode_en_code39.png"
  "barcode_data.png barcode_ja_data_fixed.png barcode_en_data_fixed.png"
  "bar_font.png bar_font_ja.png bar_font_en.png"
  "composite_help.png composite_help_ja.png composite_help_en.png"
  "control_codes.png control_codes_ja.png control_codes_en.png"
  "name_prompt.png name_prompt_ja.png name_prompt_en.png"
  "multi_line.png multi_line_ja.png multi_line_en.png"
  "code2d_qr.png bar2d_ja_qr.png bar2d_en_qr.png"
  "code2d_datamatrix.png bar2d_ja_datamatrix.png bar2d_en_datamatrix.png"
  "code2d_pdf417.png bar2d_ja_pdf417.png bar2d_en_pdf417.png"
  "code2d_data.png bar2d_ja_data_fixed.png bar2d_en_data_fixed.png"
  "line.png line_ja.png line_en.png"
  "box.png box_ja.png box_en.png"
  "circle.png circle_ja.png circle_en.png"
  "image.png image_ja.png image_en.png"
  "scanner_source.png scanner_source_ja.png scanner_source_en.png"
  "open_box.png open_ja.png open_en.png"
  "save_box.png save_ja.png save_en.png"
  "options.png options_ja.png options_en.png"
  "about.png about_ja.png about_en.png"
  "file_info.png file_info_ja.png file_info_en.png"
  "page_setup.png page_setup_ja_paper.png page_setup_en_paper.png"
  "print_window.png print_window_ja.png print_window_en.png"
  "preview.png preview_ja_100.png preview_en_200.png"
)

cmake --build "$build" --target "${programs[@]##*/}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/config" "$work/runtime" "$work/shots"
for program in "${programs[@]}"; do
  echo "Taking the shots of ${program##*/}"
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$build/$program" "$work/shots"
done

for row in "${pictures[@]}"; do
  read -r picture japanese english <<<"$row"
  cp "$work/shots/$japanese" "$help/ja/images/$picture"
  cp "$work/shots/$english" "$help/en/images/$picture"
done
echo "The pictures are in $help/ja/images and $help/en/images."
