#!/usr/bin/env node
// Reads symbols in PNG files with a current ZXing-C++ (its WebAssembly build) and prints, for
// every file, one line of tab-separated fields:
//   file, format, symbology identifier, error-correction level, version, content bytes in
//   hexadecimal, text
// with only the file name when nothing was read.
// Usage: node read_symbol.cjs [--pure] [--formats=NAME,NAME] FILE.png...
// The WebAssembly file is taken from the installed package, so nothing is fetched.
"use strict";

const { readFileSync } = require("node:fs");
const { PNG } = require("pngjs");
const { prepareZXingModule, readBarcodes } = require("zxing-wasm/reader");

async function main() {
  const args = process.argv.slice(2);
  const pure = args.includes("--pure");
  const formatsArg = args.find((a) => a.startsWith("--formats="));
  const formats = formatsArg ? formatsArg.slice("--formats=".length).split(",") : [];
  const files = args.filter((a) => !a.startsWith("--"));
  if (files.length === 0) {
    process.stderr.write("usage: read_symbol.cjs [--pure] [--formats=NAME,...] FILE.png...\n");
    process.exit(2);
  }
  await prepareZXingModule({
    overrides: {
      wasmBinary: readFileSync(require.resolve("zxing-wasm/reader/zxing_reader.wasm")),
    },
    fireImmediately: true,
  });
  for (const file of files) {
    const png = PNG.sync.read(readFileSync(file));
    const image = {
      width: png.width,
      height: png.height,
      data: new Uint8ClampedArray(png.data.buffer, png.data.byteOffset, png.data.length),
    };
    const results = await readBarcodes(image, {
      formats,
      tryHarder: true,
      isPure: pure,
      maxNumberOfSymbols: 1,
    });
    const r = results.find((x) => x.isValid);
    const fields = [file];
    if (r) {
      fields.push(r.format, r.symbologyIdentifier, r.ecLevel, r.version,
        Buffer.from(r.bytes).toString("hex"), r.text.replace(/[\t\n]/g, " "));
    }
    process.stdout.write(`${fields.join("\t")}\n`);
  }
}

main().catch((e) => {
  process.stderr.write(`${e && e.stack ? e.stack : e}\n`);
  process.exit(1);
});
