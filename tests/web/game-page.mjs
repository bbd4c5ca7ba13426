// What the page's tests share: a static server for the built page, Debian's Chromium through
// playwright-core in phone emulation, and the player's gestures as real touch events (CDP touch
// input, which the browser turns into the Pointer Events the game listens to).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { chromium } from "playwright-core";

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                 ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png" };

// Serves `folder` on 127.0.0.1 at a free port; resolves to {url, close}.
export function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(folder, path.normalize(name).replace(/^([/\\])+/, ""));
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": kTypes[path.extname(file)] ?? "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    url: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((done) => server.close(done)),
  })));
}

// Chromium from the setting CHROMIUM, else the first on the PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

export function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ["--enable-unsafe-swiftshader", "--disable-background-networking", "--disable-component-update",
           "--no-first-run", "--disable-sync", "--disable-quic"],
  });
}

// A phone: 390 × 844 CSS pixels at a device pixel ratio of 3, touch only; `settings` adds to or
// changes the browser context's (its `reducedMotion`; a `deviceScaleFactor` of 1 for long plays,
// whose frames software WebGL draws many times faster).
export function phone(browser, settings = {}) {
  return browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
                              isMobile: true, ...settings });
}

// A winning line of level index `level` from its start, as the scripted driver's `solve` gives it
// ([{row, col, direction}], the direction "Right", "Left", "Up" or "Down"): the web build's driver
// under Node, beside the page folder `pageDir`, on the same level table.
export function winningLine(pageDir, level) {
  const driver = path.join(pageDir, "..", "src", "app", "flipcase.js");
  const output = execFileSync(process.execPath, ["--no-experimental-fetch", driver, "--headless"],
                              { input: `set level_num ${level}\nset has_rate 1\nstart\nsolve\n`, encoding: "utf8" });
  return JSON.parse(output.trim().split("\n").pop());
}

// Opens the page and waits until the game scene has built its level and the loading screen is gone;
// the page's console is kept in `page.consoleLines`.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(message.text()));
  page.on("pageerror", (error) => page.consoleLines.push("page error: " + error.message));
  await page.goto(url);
  // Generous: a loaded machine of two cores renders the phone's screen in software slowly.
  await waitFor(page, (state) => state.scene === "GameScene" && Number.isInteger(state.level), "the game to start", 90);
  await page.waitForFunction(() => !document.getElementById("loading"));
  return page;
}

export async function dump(page) {
  return JSON.parse(await page.evaluate(() => window.flipcaseDump()));
}

// Waits until `holds(dump)` on the running game's dump, doing `meanwhile` (if given) between looks;
// fails naming `what`, with the last dump.
export async function waitFor(page, holds, what, seconds = 20, meanwhile = null) {
  const end = Date.now() + seconds * 1000;
  let state = null;
  while (Date.now() < end) {
    state = await page.evaluate(() => window.flipcaseDump ? window.flipcaseDump() : null).then((text) => text && JSON.parse(text));
    if (state && holds(state)) return state;
    if (meanwhile) await meanwhile();
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last dump: ${JSON.stringify(state)?.slice(0, 2000)}`);
}

// The CSS point of the page where the game's `locate` (a tile "ROW COL [DIR]" or a control's name) is.
export async function pointOf(page, what) {
  const point = await page.evaluate((target) => {
    const at = window.flipcaseLocate(target);
    if (at.error) return at;
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    return { x: box.left + at.x / canvas.width * box.width, y: box.top + (canvas.height - at.y) / canvas.height * box.height };
  }, what);
  if (point.error) throw new Error(point.error);
  return point;
}

async function touches(page) {
  if (!page.touchSession) page.touchSession = await page.context().newCDPSession(page);
  return page.touchSession;
}

// One touch event: "touchStart", "touchMove" or "touchEnd" with the fingers then on the screen
// (CSS points, each with an `id` when there are several).
export async function touch(page, type, fingers) {
  const session = await touches(page);
  await session.send("Input.dispatchTouchEvent", { type, touchPoints: fingers });
}

// A finger's press, path and lift, a touch event each ~16 ms apart.
async function stroke(page, points) {
  const [first, ...rest] = points;
  await touch(page, "touchStart", [first]);
  for (const point of rest) {
    await page.waitForTimeout(16);
    await touch(page, "touchMove", [point]);
  }
  await page.waitForTimeout(16);
  await touch(page, "touchEnd", []);
}

const kDirections = { right: [1, 0], left: [-1, 0], up: [0, -1], down: [0, 1] };

// Swipes the tile at `row`, `column` by 40 CSS pixels (120 of the game's at a ratio of 3), pressed where
// `locate` says a swipe toward `direction` acts on it.
export async function swipe(page, row, column, direction) {
  const start = await pointOf(page, `${row} ${column} ${direction}`);
  const [dx, dy] = kDirections[direction];
  const points = [];
  for (let step = 0; step <= 5; ++step) points.push({ x: start.x + dx * 8 * step, y: start.y + dy * 8 * step });
  await stroke(page, points);
}

// Taps the control named `name`, or the middle of the screen.
export async function tap(page, name) {
  const point = name ? await pointOf(page, name) : { x: 195, y: 422 };
  await stroke(page, [point]);
}

// A key pressed as a player does (CDP key events, which the page hears as keydown), by the name
// Playwright gives it ("ArrowRight", "Space", "Enter", "Tab", "Shift+Tab", "Escape").
export async function press(page, key) {
  await page.keyboard.press(key);
  await page.waitForTimeout(40);
}

const kArrows = { ArrowRight: [0, 1], ArrowLeft: [0, -1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };

// Where the keyboard's cursor goes from `cell` ([row, column]) for `arrow`: the next tile of
// `tiles` (a set of "row,column") that way in its row or column, or `cell` when there is none.
function step(tiles, [row, column], arrow) {
  const [dr, dc] = kArrows[arrow];
  for (let r = row + dr, c = column + dc; r >= 0 && r < 6 && c >= 0 && c < 4; r += dr, c += dc) {
    if (tiles.has(`${r},${c}`)) return [r, c];
  }
  return [row, column];
}

// The fewest arrows that take the cursor from `from` to `to` over the level's `tiles` (the dump's).
export function walk(tiles, from, to) {
  const cells = new Set(tiles.map((tile) => `${tile.row},${tile.col}`));
  const came = new Map([[`${from}`, null]]);
  const queue = [from];
  while (queue.length > 0) {
    const cell = queue.shift();
    if (`${cell}` === `${to}`) break;
    for (const arrow of Object.keys(kArrows)) {
      const next = step(cells, cell, arrow);
      if (!came.has(`${next}`)) {
        came.set(`${next}`, [cell, arrow]);
        queue.push(next);
      }
    }
  }
  if (!came.has(`${to}`)) throw new Error(`the cursor cannot reach ${to} from ${from}`);
  const arrows = [];
  for (let at = `${to}`; came.get(at) !== null; at = `${came.get(at)[0]}`) arrows.unshift(came.get(at)[1]);
  return arrows;
}

// The arrow key and the neighbour of a swipe named as the dump names it ("Right", …).
export function toward(row, column, direction) {
  const arrow = `Arrow${direction}`;
  const [dr, dc] = kArrows[arrow];
  return { arrow, row: row + dr, col: column + dc };
}
