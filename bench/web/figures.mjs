// The web build's figures, printed as a table (not a test: the numbers depend on the machine):
// the bundle's size raw, gzip and brotli; the time from opening the page to the game's first
// frame in headless Chromium; the main loop's cost and the frame rate while a stack turns at
// 1080 × 1920; and the CPU that Chromium spends on a page at rest, with and without the
// tutorial hand. Medians of several runs, with their ranges.
//   node bench/web/figures.mjs [PAGE_DIR]   (default build/web/page; `npm ci` in tests/web first)
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { launch, openGame, serve, swipe, waitFor } from "../../tests/web/game-page.mjs";

const pageDir = path.resolve(process.argv[2] ?? "build/web/page");
const kRuns = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values, digits = 0) =>
  `${median(values).toFixed(digits)} (${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)})`;

function bundleSizes() {
  // What a player's browser loads: the page, its script, the program, its data, the manifest and icon.
  const files = ["flipcase.html", "flipcase.js", "flipcase.wasm", "flipcase.data", "manifest.webmanifest", "icon-128.png"];
  const rows = files.map((file) => {
    const bytes = fs.readFileSync(path.join(pageDir, file));
    return { file, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length,
             brotli: zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length };
  });
  rows.push(rows.reduce((sum, row) => ({ file: "all", raw: sum.raw + row.raw, gzip: sum.gzip + row.gzip,
                                          brotli: sum.brotli + row.brotli }), { raw: 0, gzip: 0, brotli: 0 }));
  return rows;
}

// Seconds of CPU that this process's descendants (the browser's processes, all of them) have used.
function browserCpuSeconds() {
  const children = new Map();
  for (const line of execFileSync("ps", ["-e", "-o", "pid=,ppid="]).toString().trim().split("\n")) {
    const [pid, parent] = line.trim().split(/\s+/);
    children.set(parent, [...(children.get(parent) ?? []), pid]);
  }
  const open = [...(children.get(String(process.pid)) ?? [])];
  let ticks = 0;
  while (open.length > 0) {
    const pid = open.pop();
    open.push(...(children.get(pid) ?? []));
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // gone meanwhile
    }
  }
  return ticks / 100;
}

async function firstGameFrame(browser, url, ratio) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  let built = null;
  const start = Date.now();
  page.on("console", (message) => {
    if (built === null && message.text().includes('"GameScene" is built')) built = Date.now() - start;
  });
  await page.goto(url);
  await waitFor(page, (state) => state.scene === "GameScene" && built !== null, "the game scene");
  await context.close();
  return built;
}

async function turningStack(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1, hasTouch: true });
  await context.addInitScript(() => {
    window.loopTimes = [];
    window.frameStarts = [];
    window.Module = window.Module ?? {};
    let began = 0;
    Object.defineProperty(window, "Module", { configurable: true, get: () => window.moduleValue, set: (value) => {
      value.preMainLoop = () => { began = performance.now(); window.frameStarts.push(began); };
      value.postMainLoop = () => window.loopTimes.push(performance.now() - began);
      window.moduleValue = value;
    } });
  });
  const page = await openGame(context, url);
  await page.waitForTimeout(1000);
  await page.evaluate(() => { window.loopTimes = []; window.frameStarts = []; });
  await swipe(page, 0, 2, "left");
  await page.waitForTimeout(700);
  const { loopTimes, frameStarts } = await page.evaluate(() => ({ loopTimes: window.loopTimes, frameStarts: window.frameStarts }));
  await context.close();
  const intervals = frameStarts.slice(1).map((time, index) => time - frameStarts[index]);
  return { loop: median(loopTimes), worstLoop: Math.max(...loopTimes), interval: median(intervals) };
}

async function restCpu(browser, url, level) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  if (level) await context.addInitScript((value) => localStorage.setItem("flipcase.level_num", String(value)), level);
  const page = await openGame(context, url);
  await page.waitForTimeout(3000);
  const before = browserCpuSeconds();
  await page.waitForTimeout(10000);
  const used = browserCpuSeconds() - before;
  await context.close();
  return (used / 10) * 100;
}

const server = await serve(pageDir);
const browser = await launch();
const url = `${server.url}/flipcase.html`;
try {
  console.log("| file | raw | gzip | brotli |\n|---|---|---|---|");
  for (const row of bundleSizes()) console.log(`| ${row.file} | ${row.raw} | ${row.gzip} | ${row.brotli} |`);
  // At a ratio of 1 too: the software renderer's cost of each loading frame at 1170 × 2532 is most of
  // the difference.
  for (const ratio of [3, 1]) {
    const starts = [];
    for (let run = 0; run < kRuns; ++run) starts.push(await firstGameFrame(browser, url, ratio));
    console.log(`first game frame after opening the page (390 × 844 at ${ratio}): ${spread(starts)} ms`);
  }
  const turns = [];
  for (let run = 0; run < kRuns; ++run) turns.push(await turningStack(browser, url));
  console.log(`a stack turning at 1080 × 1920: main loop ${spread(turns.map((t) => t.loop), 1)} ms a frame, ` +
              `worst ${spread(turns.map((t) => t.worstLoop), 1)} ms; frames ${spread(turns.map((t) => t.interval), 1)} ms apart`);
  const handCpu = [];
  const stillCpu = [];
  for (let run = 0; run < 3; ++run) {
    handCpu.push(await restCpu(browser, url, 0));
    stillCpu.push(await restCpu(browser, url, 6));
  }
  console.log(`Chromium's CPU over 10 s at rest: level 1 with the tutorial hand ${spread(handCpu)} % of a core, ` +
              `level 7 (nothing moves) ${spread(stillCpu, 1)} %`);
} finally {
  await browser.close();
  await server.close();
}
