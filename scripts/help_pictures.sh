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

# The manual's picture, then the shot it is in Japanese and in English. The shots are named
# <window objectName>_<language>_<scale>[_<state>]; the manual shows them at 100 %.
pictures=(
  "main_window.png frmMain_ja_100.png frmMain_en_100.png"
  "text_font.png dlgText_ja_100_plain_font.png dlgText_en_100_plain_font.png"
  "text_data.png dlgText_ja_100_plain_data.png dlgText_en_100_plain_data.png"
  "text_link.png dlgText_ja_100_plain_link.png dlgText_en_100_plain_link.png"
  "text_date.png dlgText_ja_100_plain_date.png dlgText_en_100_plain_date.png"
  "dot_font.png dlgText_ja_100_dot_font.png dlgText_en_100_dot_font.png"
  "assist_table.png dlgText_ja_100_assist_table.png dlgText_en_100_assist_table.png"
  "assist_data.png dlgText_ja_100_assist_data.png dlgText_en_100_assist_data.png"
  "barcode_type.png dlgBarcode_ja_100_code39.png dlgBarcode_en_100_code39.png"
  "barcode_data.png dlgBarcode_ja_100_data_fixed.png dlgBarcode_en_100_data_fixed.png"
  "bar_font.png frmBarFont_ja_100.png frmBarFont_en_100.png"
  "composite_help.png dlgRSSHelp_ja_100.png dlgRSSHelp_en_100.png"
  "control_codes.png dlgCtrl_ja_100.png dlgCtrl_en_100.png"
  "name_prompt.png dlgInput_ja_100.png dlgInput_en_100.png"
  "multi_line.png frmMultiLine_ja_100_multi_line.png frmMultiLine_en_100_multi_line.png"
  "code2d_qr.png dlgQrcode_ja_100_qr.png dlgQrcode_en_100_qr.png"
  "code2d_datamatrix.png dlgQrcode_ja_100_datamatrix.png dlgQrcode_en_100_datamatrix.png"
  "code2d_pdf417.png dlgQrcode_ja_100_pdf417.png dlgQrcode_en_100_pdf417.png"
  "code2d_data.png dlgQrcode_ja_100_data_fixed.png dlgQrcode_en_100_data_fixed.png"
  "line.png dlgLine_ja_100.png dlgLine_en_100.png"
  "box.png dlgDraw_ja_100_box.png dlgDraw_en_100_box.png"
  "circle.png dlgDraw_ja_100_circle.png dlgDraw_en_100_circle.png"
  "image.png dlgImage_ja_100.png dlgImage_en_100.png"
  "scanner_source.png dlgScanSource_ja_100.png dlgScanSource_en_100.png"
  "open_box.png dlgRead_ja_100.png dlgRead_en_100.png"
  "save_box.png dlgWrite_ja_100.png dlgWrite_en_100.png"
  "options.png frmOption_ja_100.png frmOption_en_100.png"
  "about.png frmAbout_ja_100.png frmAbout_en_100.png"
  "file_info.png dlgFileVer_ja_100.png dlgFileVer_en_100.png"
  "page_setup.png frmPage_ja_100_paper.png frmPage_en_100_paper.png"
  "print_window.png frmPrint_ja_100.png frmPrint_en_100.png"
  "preview.png frmPreview_ja_100_zoom100.png frmPreview_en_100_zoom200.png"
)

cmake --build "$build" --target "${programs[@]##*/}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/config" "$work/runtime" "$work/shots"
for program in "${programs[@]}"; do
  echo "Taking the shots of ${program##*/}"
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 1366x768x24 -nolisten tcp" "$build/$program" "$work/shots"
done

for row in "${pictures[@]}"; do
  read -r picture japanese english <<<"$row"
  cp "$work/shots/$japanese" "$help/ja/images/$picture"
  cp "$work/shots/$english" "$help/en/images/$picture"
done
echo "The pictures are in $help/ja/images and $help/en/images."
