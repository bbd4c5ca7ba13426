// The page in Chromium as a phone's browser shows it: it starts and draws the game, level 1 is
// played to the complete screen by touch while the live region reads out the stage and the win,
// progress survives a reload, a phone held sideways is asked to turn upright, the back gesture
// opens the exit popup, the embedding page's host hears the game and answers a video, a browser
// that prefers reduced motion gets it, and a browser without storage still plays.
// FLIPCASE_PAGE_DIR is the built page (build/web/page); with FLIPCASE_WEB_SHOTS set, the phone's
// screens are written there as web-*.png.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { dump, launch, openGame, phone, pointOf, press, serve, swipe, tap, toward, touch, waitFor, walk,
         winningLine } from "./game-page.mjs";

const pageDir = path.resolve(process.env.FLIPCASE_PAGE_DIR ?? "../../build/web/page");
const shots = process.env.FLIPCASE_WEB_SHOTS;
let server;
let browser;

before(async () => {
  server = await serve(pageDir);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The texts the game's interface drew, placed in the screenshot's pixels from its bottom-left as the
// desktop's dump places them in the window's; null while a page notice covers the game.
function drawnTexts(page) {
  return page.evaluate(() => {
    if (getComputedStyle(document.getElementById("upright")).display !== "none") return null;
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    const scale = (box.width * ratio) / canvas.width;
    const shotHeight = window.innerHeight * ratio;
    return JSON.parse(window.flipcaseDump()).texts.map((text) => {
      const [x, y, width, height] = text.rect;
      const top = box.top * ratio + (canvas.height - y - height) * scale;
      return { ...text, rect: [box.left * ratio + x * scale, shotHeight - top - height * scale, width * scale, height * scale],
               outline: { ...text.outline, width: text.outline.width * scale }, fontSize: text.fontSize * scale };
    });
  });
}

// Writes the phone's screen as web-NAME.png and, when the game shows, its texts as web-NAME.dump
// for the contrast check of scripts/screenshots. The picture is taken once the texts stand still
// across it (the same before and after), so that the dump is of what the picture shows.
async function screenshot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  const file = path.join(shots, `web-${name}.png`);
  let texts = null;
  for (let attempt = 0; attempt < 10; ++attempt) {
    const before = JSON.stringify(await drawnTexts(page));
    await page.screenshot({ path: file });
    const after = JSON.stringify(await drawnTexts(page));
    texts = before === after ? JSON.parse(after) : undefined;
    if (texts !== undefined) break;
    await page.waitForTimeout(200);
  }
  const dump = path.join(shots, `web-${name}.dump`);
  if (texts) fs.writeFileSync(dump, `${JSON.stringify({ texts })}\n`);
  else fs.rmSync(dump, { force: true });
}

// Share of the screen's pixels in its most common colour and in black, and how many colours it
// shows: a screenshot of what the browser composited (what the player sees), read back through
// a 2-D canvas of the page.
async function screenColours(page) {
  const picture = (await page.screenshot()).toString("base64");
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const copy = document.createElement("canvas");
    copy.width = 200;
    copy.height = Math.round(200 * image.height / image.width);
    const context = copy.getContext("2d");
    context.drawImage(image, 0, 0, copy.width, copy.height);
    const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
    const counts = new Map();
    let black = 0;
    for (let index = 0; index < pixels.length; index += 4) {
      const key = (pixels[index] >> 4) * 256 + (pixels[index + 1] >> 4) * 16 + (pixels[index + 2] >> 4);
      counts.set(key, (counts.get(key) ?? 0) + 1);
      if (pixels[index] + pixels[index + 1] + pixels[index + 2] < 24) ++black;
    }
    const total = pixels.length / 4;
    return { commonest: Math.max(...counts.values()) / total, black: black / total, colours: counts.size };
  }, picture);
}

// The text of the page's live region, which screen readers read out, once it is `expected`.
async function waitForSpoken(page, expected) {
  const region = page.locator("#announcer");
  await page.waitForFunction((text) => document.getElementById("announcer").textContent === text, expected,
                             { timeout: 20000 }).catch(async () => {
    throw new Error(`the live region says ${JSON.stringify(await region.textContent())}, not ${JSON.stringify(expected)}`);
  });
}

// Plays level index 0 (the tutorial's first) by touch until the complete screen shows.
async function playFirstLevel(page) {
  await swipe(page, 0, 2, "left");
  await waitFor(page, (state) => state.hud.undoInteractable, "the first move");
  await page.waitForTimeout(700);
  await swipe(page, 0, 1, "down");
  await waitFor(page, (state) => state.complete === true, "the level to be complete");
  // The suitcase jumps into the car; three taps shut it, the car leaves and the screen opens.
  await page.waitForTimeout(1600);
  for (let press = 0; press < 3; ++press) {
    await tap(page);
    await page.waitForTimeout(120);
  }
  return waitFor(page, (state) => state.screens.completeRoot === true, "the complete screen");
}

// After the winning move: the packed suitcase lands in the car and takes three taps (`shut`), the
// car leaves and the complete screen opens; `next` presses continue, again until the next level is
// on (continue takes presses once the screen's stars are in, later on a slow machine).
async function closeAndContinue(page, shut, next) {
  const level = (await dump(page)).level;
  await waitFor(page, (state) => state.tiles.some((tile) => tile.targetTouches === 3), "the suitcase in the car");
  for (let taps = 0; taps < 3; ++taps) await shut();
  await waitFor(page, (state) => state.screens.completeRoot, "the complete screen");
  await page.waitForTimeout(1000);
  await waitFor(page, (state) => state.level === level + 1 && !state.screens.completeRoot, "the next level", 20, async () => {
    await next();
    await page.waitForTimeout(500);
  });
}

// Plays the level on screen with the keyboard alone: an arrow shows the cursor, the arrows walk it
// to the stack of each move of the winning line, Space and an arrow flip it, Space shuts the
// suitcase, Tab and Enter press continue. Level index 4's rating prompt is closed with Escape.
async function playLevelByKeys(page) {
  let state = await dump(page);
  if (state.level === 4) {
    await waitFor(page, (now) => now.screens.preRatePopRoot, "the rating prompt");
    await page.waitForTimeout(600);
    await press(page, "Escape");
    await waitFor(page, (now) => !now.screens.preRatePopRoot, "the rating prompt to close");
  }
  // The new level takes moves once it has slid in.
  await waitFor(page, (now) => !now.slidingIn, "the level to slide in");
  await press(page, "ArrowRight");
  state = await waitFor(page, (now) => now.cursor.shown, "the cursor");
  for (const move of winningLine(pageDir, state.level)) {
    for (const arrow of walk(state.tiles, [state.cursor.row, state.cursor.col], [move.row, move.col])) {
      await press(page, arrow);
    }
    await press(page, "Space");
    const made = state.record.length;
    const landed = toward(move.row, move.col, move.direction);
    await press(page, landed.arrow);
    state = await waitFor(page, (now) => now.record.length === made + 1, "the flip");
    // The cursor went with the stack (and goes off once the level is won).
    if (!state.complete) assert.deepEqual([state.cursor.row, state.cursor.col], [landed.row, landed.col]);
  }
  assert.equal(state.complete, true);
  await closeAndContinue(page, () => press(page, "Space"), async () => {
    // Continue is the one control the complete screen offers.
    if ((await dump(page)).focus !== "continueButton") await press(page, "Tab");
    await press(page, "Enter");
  });
}

test("the page starts and draws the game, the 3-D scene included, and keeps drawing it at rest", async () => {
  const context = await phone(browser);
  const page = await openGame(context, `${server.url}/flipcase.html`);
  const state = await dump(page);
  assert.equal(state.level, 0);
  assert.equal(await page.evaluate(() => document.getElementById("canvas").width), 390 * 3);
  // Long enough for the still scene to be drawn from its kept image.
  await page.waitForTimeout(1500);
  const colours = await screenColours(page);
  assert.ok(colours.commonest < 0.9, `one colour fills ${colours.commonest} of the screen`);
  assert.ok(colours.black < 0.05, `${colours.black} of the screen is black`);
  assert.ok(colours.colours > 30, `only ${colours.colours} colours`);
  await screenshot(page, "rest");
  // Turned or resized, the backing store follows the canvas's new size at the same pixel ratio.
  await page.setViewportSize({ width: 412, height: 915 });
  const resized = await waitFor(page, () => true, "a dump");
  const backing = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  assert.deepEqual(backing, [412 * 3, 915 * 3]);
  assert.equal(resized.level, 0);
  await context.close();
});

test("level 1 played by touch reaches the complete screen, read out at its start and its win, and a reload keeps the level and the coins", async () => {
  const context = await phone(browser);
  const page = await openGame(context, `${server.url}/flipcase.html`);
  assert.equal(await page.getAttribute("#canvas", "aria-label"), "Flipcase game");
  await waitForSpoken(page, "Stage 1");
  const complete = await playFirstLevel(page);
  assert.ok(complete.completeScreen.reward > 0);
  const praise = complete.completeScreen.praise[0] + complete.completeScreen.praise.slice(1).toLowerCase();
  await waitForSpoken(page, `Stage 1. Stage clear! ${praise} +${complete.completeScreen.reward} coins`);
  await screenshot(page, "complete");
  await page.waitForTimeout(1000);
  await tap(page, "continueButton");
  const next = await waitFor(page, (state) => state.level === 1 && !state.screens.completeRoot, "level 2");
  assert.equal(next.store.coin_num, complete.completeScreen.reward);
  await waitForSpoken(page, "Stage 2");

  await page.reload();
  const reloaded = await openGame(context, page.url()).then((again) => { page.close(); return dump(again); });
  assert.equal(reloaded.level, 1);
  assert.equal(reloaded.store.coin_num, complete.completeScreen.reward);
  await context.close();
});

test("a phone held sideways is asked to turn upright over the game, and upright again plays on", async () => {
  const context = await phone(browser);
  const page = await openGame(context, `${server.url}/flipcase.html`);
  const notice = page.locator("#upright");
  assert.equal(await notice.isVisible(), false);
  await page.setViewportSize({ width: 844, height: 390 });
  await notice.waitFor({ state: "visible", timeout: 2000 });
  assert.equal(await notice.textContent(), "Turn your phone upright to play");
  // The notice covers the whole window, the column of the game beneath it included.
  assert.deepEqual(await notice.boundingBox(), { x: 0, y: 0, width: 844, height: 390 });
  await screenshot(page, "sideways");
  // A window on its side but taller than a phone's keeps the portrait column.
  await page.setViewportSize({ width: 1280, height: 720 });
  await notice.waitFor({ state: "hidden", timeout: 2000 });
  await page.setViewportSize({ width: 844, height: 390 });
  await notice.waitFor({ state: "visible", timeout: 2000 });
  await page.setViewportSize({ width: 390, height: 844 });
  await notice.waitFor({ state: "hidden", timeout: 2000 });
  await swipe(page, 0, 2, "left");
  await waitFor(page, (state) => state.record.length === 1, "a move upright again");
  await context.close();
});

test("a hidden page stands still, and back in view its game goes on without playing through the gap", async () => {
  const context = await phone(browser);
  const page = await openGame(context, `${server.url}/flipcase.html`);
  // The tutorial hand loops, so the game's clock moves while the page is shown.
  const shown = await dump(page);
  await page.waitForTimeout(500);
  assert.ok((await dump(page)).time > shown.time);
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  const hidden = await dump(page);
  await page.waitForTimeout(1500);
  assert.equal((await dump(page)).time, hidden.time);
  await setHidden(false);
  const back = await waitFor(page, (state) => state.time > hidden.time, "the clock to move again");
  // The first step after the gap is at most a tenth of a second.
  assert.ok(back.time - hidden.time < 0.5, `${back.time - hidden.time} s passed over a gap of 1.5 s`);
  await context.close();
});

test("one finger owns a gesture: a second finger's swipe while the first is down moves nothing", async () => {
  const context = await phone(browser);
  const page = await openGame(context, `${server.url}/flipcase.html`);
  // The first finger rests on an empty spot; the second swipes the tutorial's movable tile.
  const still = { x: 195, y: 650, id: 1 };
  const tile = await pointOf(page, "0 2 left");
  await touch(page, "touchStart", [still]);
  await touch(page, "touchStart", [still, { ...tile, id: 2 }]);
  for (let step = 1; step <= 5; ++step) {
    await page.waitForTimeout(16);
    await touch(page, "touchMove", [still, { x: tile.x - 8 * step, y: tile.y, id: 2 }]);
  }
  await touch(page, "touchEnd", [still]);
  await touch(page, "touchEnd", []);
  await page.waitForTimeout(800);
  const state = await dump(page);
  assert.deepEqual(state.record, []);
  assert.equal(state.hud.undoInteractable, false);
  // The same swipe with one finger is a move.
  await swipe(page, 0, 2, "left");
  await waitFor(page, (after) => after.record.length === 1, "the move");
  await context.close();
});

test("a browser that prefers reduced motion gets it: the hand stands still and the page rests, until it no longer does", async () => {
  const context = await phone(browser, { reducedMotion: "reduce" });
  const page = await openGame(context, `${server.url}/flipcase.html`);
  const shown = await waitFor(page, (state) => state.guide.shown, "the tutorial's hand");
  assert.equal(shown.settings.reducedMotion, true);
  assert.equal(shown.handLoop, false);
  // Once the tip has faded in nothing moves: the page draws no frames and the game's clock stands.
  await page.waitForTimeout(1500);
  const resting = await dump(page);
  await page.waitForTimeout(1000);
  const later = await dump(page);
  assert.equal(later.time, resting.time);
  assert.equal(later.handLoop, false);
  assert.deepEqual(later.guide, resting.guide);
  // The browser's preference changes: the hand loops again, and the clock moves with it.
  await page.emulateMedia({ reducedMotion: "no-preference" });
  const looping = await waitFor(page, (state) => !state.settings.reducedMotion && state.handLoop, "the hand to loop");
  await page.waitForTimeout(500);
  assert.ok((await dump(page)).time > looping.time);
  assert.deepEqual(looping.guide, resting.guide);
  await context.close();
});

test("the browser's back opens the exit popup; staying keeps the page, quitting goes back to the page before", async () => {
  const context = await phone(browser);
  const page = await openGame(context, `${server.url}/flipcase.html`);
  const address = page.url();
  await page.evaluate(() => history.back());
  await waitFor(page, (state) => state.screens.exitPopRoot === true, "the exit popup");
  assert.equal(page.url(), address);
  // The popup grows in before its controls take a press.
  await page.waitForTimeout(800);
  await screenshot(page, "exit");
  await tap(page, "stayButton");
  await waitFor(page, (state) => state.screens.exitPopRoot === false, "the popup to close");
  assert.equal(page.url(), address);

  await page.evaluate(() => history.back());
  await waitFor(page, (state) => state.screens.exitPopRoot === true, "the exit popup again");
  await page.waitForTimeout(800);
  await tap(page, "exitButton");
  // The tab opened on about:blank before the game's page.
  await page.waitForURL("about:blank");
  await context.close();
});

test("the embedding page's host hears a level's end and its rewarded video pays the reward", async () => {
  const context = await phone(browser);
  await context.addInitScript(() => {
    localStorage.setItem("flipcase.level_num", "9");
    localStorage.setItem("flipcase.type_unlocked_3", "1");
    localStorage.setItem("flipcase.type_new_3", "1");
    localStorage.setItem("flipcase.has_rate", "1");
    window.hostCalls = [];
    window.flipcaseHost = new Proxy({}, {
      get: (target, method) => (...args) => {
        window.hostCalls.push([method, ...args]);
        if (method === "internalIsVideoAdsReady") return true;
        if (method === "internalShowVideoAds") setTimeout(() => window.flipcaseCallback("VideoAdsClosedCallBack", "rewarded"), 300);
        return false;
      },
    });
  });
  const page = await openGame(context, `${server.url}/flipcase.html`);
  assert.equal((await dump(page)).level, 9);
  for (const [row, column, direction] of [[1, 0, "right"], [1, 1, "down"], [2, 0, "right"]]) {
    await swipe(page, row, column, direction);
    await page.waitForTimeout(700);
  }
  await waitFor(page, (state) => state.complete === true, "level 10 to be complete");
  await page.waitForTimeout(1600);
  for (let press = 0; press < 3; ++press) {
    await tap(page);
    await page.waitForTimeout(120);
  }
  const shown = await waitFor(page, (state) => state.screens.completeRoot && state.completeScreen.claimShown, "the claim");
  // The claim takes presses a second of the game's clock after it shows, which a loaded machine
  // may run behind the real one.
  await waitFor(page, (state) => state.time >= shown.time + 1.05, "the claim to take presses");
  await tap(page, "cliamButton");
  // The claimed control replaces the claim, and the reward counts up to its multiple.
  const multiplied = shown.completeScreen.reward * shown.completeScreen.multiple;
  await waitFor(page, (state) => state.completeScreen.claimedShown && state.completeScreen.target === multiplied &&
                                 state.completeScreen.rewardText === `+${multiplied}`, "the video's reward");
  await page.waitForTimeout(500);
  await tap(page, "continueButton");
  const next = await waitFor(page, (state) => state.level === 10, "the next level");
  assert.equal(next.store.coin_num, multiplied);
  const calls = await page.evaluate(() => window.hostCalls);
  const methods = calls.map(([method]) => method);
  assert.ok(methods.includes("internalShowVideoAds"));
  assert.ok(calls.some(([method, , name]) => method === "flurryLogEventMap" && name.startsWith("level_win_")),
            JSON.stringify(calls));
  // Moving on asks again whether an interstitial is ready.
  assert.ok(methods.lastIndexOf("hasInterstitialAdsReady") > methods.indexOf("internalShowVideoAds"), JSON.stringify(calls));
  await context.close();
});

test("the development host (?host=sim) shows its banner strip and logs analytics events as JSON", async () => {
  const context = await phone(browser);
  const page = await openGame(context, `${server.url}/flipcase.html?host=sim`);
  await page.waitForSelector("#simBanner");
  const events = page.consoleLines.filter((line) => line.startsWith("{")).map((line) => JSON.parse(line));
  assert.ok(events.some((event) => event.category === "Level" && event.name === "level_firstplay_1_50" &&
                                   event.value === "level_1"), page.consoleLines.join("\n"));
  await context.close();
});

test("a stored value that cannot be read is moved aside, and a group of writes cut short is finished", async () => {
  const context = await phone(browser);
  await context.addInitScript(() => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    localStorage.setItem("flipcase.level_num", "not a number");
    // A draw that was cut short after its journal was written: the coins and the count together.
    localStorage.setItem("flipcase.coin_num", "500");
    localStorage.setItem("flipcase-journal", JSON.stringify({ coin_num: "300", draw_times: "1" }));
  });
  const page = await openGame(context, `${server.url}/flipcase.html`);
  const state = await dump(page);
  assert.equal(state.level, 0);
  assert.equal(state.store.coin_num, 300);
  assert.equal(state.store.draw_times, 1);
  const items = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
  assert.equal(items["flipcase-corrupt.level_num"], "not a number");
  assert.equal(items["flipcase.level_num"], undefined);
  assert.equal(items["flipcase-journal"], undefined);
  assert.equal(items["flipcase.coin_num"], "300");
  assert.ok(page.consoleLines.some((line) => line.includes('"level_num" cannot be read')), page.consoleLines.join("\n"));
  await context.close();
});

// A handbook draw cut short after its journal was written and its coins paid: the journal holds
// the texts the draw writes and those its keys held before it.
function seedDrawCutShort(drawTimes) {
  localStorage.setItem("flipcase.coin_num", "300");
  localStorage.setItem("flipcase-journal", JSON.stringify({
    new: { coin_num: "300", draw_times: drawTimes, type_unlocked_12: "1" },
    old: { coin_num: "500", draw_times: null, type_unlocked_12: null },
  }));
}

test("a group cut short whose writes cannot be read is rolled back to what it held before", async () => {
  const context = await phone(browser);
  await context.addInitScript(`(() => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    (${seedDrawCutShort})(1);
  })()`);
  const page = await openGame(context, `${server.url}/flipcase.html`);
  const state = await dump(page);
  assert.equal(state.store.coin_num, 500);
  assert.equal(state.store.draw_times, undefined);
  assert.equal(state.store.type_unlocked_12, undefined);
  const items = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
  assert.equal(items["flipcase.coin_num"], "500");
  assert.equal(items["flipcase-journal"], undefined);
  assert.ok(page.consoleLines.some((line) => line.includes("rolled back a group of 3 values")), page.consoleLines.join("\n"));
  await context.close();
});

test("a full storage: a group cut short is played whole, and a value that cannot be read stays where it is", async () => {
  const context = await phone(browser);
  await context.addInitScript(`(() => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    localStorage.setItem("flipcase.level_num", "not a number");
    (${seedDrawCutShort})("1");
    // Filled to the last character the browser allows.
    for (let size = 1 << 22, filler = 0; size > 0;) {
      try {
        localStorage.setItem("filler" + filler, "x".repeat(size));
        ++filler;
      } catch {
        size >>= 1;
      }
    }
  })()`);
  const page = await openGame(context, `${server.url}/flipcase.html`);
  const state = await dump(page);
  assert.equal(state.store.coin_num, 300);
  assert.equal(state.store.draw_times, 1);
  assert.equal(state.store.type_unlocked_12, 1);
  const items = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
  assert.equal(items["flipcase.level_num"], "not a number");
  assert.equal(items["flipcase-corrupt.level_num"], undefined);
  assert.ok(items["flipcase-journal"], "the journal is kept to finish the group at the next start");
  const said = page.consoleLines.join("\n");
  assert.ok(said.includes("finished saving a group of 3 values cut short for this session only"), said);
  assert.ok(said.includes('"level_num" cannot be read; it is left as it is'), said);
  await context.close();
});

test("a browser whose storage throws still plays, and says so once", async () => {
  const context = await phone(browser);
  await context.addInitScript(() => {
    Object.defineProperty(window, "localStorage", { get() { throw new DOMException("denied", "SecurityError"); } });
  });
  const page = await openGame(context, `${server.url}/flipcase.html`);
  await swipe(page, 0, 2, "left");
  await waitFor(page, (state) => state.store.first_enter_level_0 === 1 && state.hud.undoInteractable, "a move");
  const warnings = page.consoleLines.filter((line) => line.includes("storage cannot be used"));
  assert.equal(warnings.length, 1, page.consoleLines.join("\n"));
  await context.close();
});

test("levels 1 to 3 are played with the keyboard alone, and the canvas keeps the focus", async () => {
  const context = await phone(browser, { deviceScaleFactor: 1 });
  const page = await openGame(context, `${server.url}/flipcase.html`);
  const focused = () => page.evaluate(() => document.activeElement?.id);
  assert.equal(await focused(), "canvas");
  for (let level = 0; level < 3; ++level) await playLevelByKeys(page);
  // Tab went round the controls and never left the game's canvas.
  assert.equal(await focused(), "canvas");
  assert.equal((await dump(page)).level, 3);
  await context.close();
});

test("levels 4 to 6 are played with the keyboard alone, the rating prompt closed with Escape", async () => {
  const context = await phone(browser, { deviceScaleFactor: 1 });
  await context.addInitScript(() => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    localStorage.setItem("flipcase.level_num", "3");
  });
  const page = await openGame(context, `${server.url}/flipcase.html`);
  for (let level = 3; level < 6; ++level) await playLevelByKeys(page);
  assert.equal((await dump(page)).level, 6);
  await context.close();
});

test("levels 1 to 3 are played by taps alone: a tap picks a stack, a tap on its neighbour flips it there", async () => {
  const context = await phone(browser, { deviceScaleFactor: 1 });
  const page = await openGame(context, `${server.url}/flipcase.html`);
  for (let level = 0; level < 3; ++level) {
    let state = await waitFor(page, (now) => !now.slidingIn, "the level to slide in");
    for (const move of winningLine(pageDir, level)) {
      const target = toward(move.row, move.col, move.direction);
      await tap(page, `${move.row} ${move.col}`);
      await waitFor(page, (now) => now.selected?.row === move.row && now.selected?.col === move.col, "the pick");
      const made = state.record.length;
      await tap(page, `${target.row} ${target.col}`);
      await waitFor(page, (now) => now.record.length === made + 1 && now.selected === null, "the flip");
      // A stack in mid-flip is not where it will rest: it lands before the next tap.
      await page.waitForTimeout(400);
      state = await dump(page);
    }
    assert.equal(state.complete, true);
    await closeAndContinue(page, async () => { await tap(page); await page.waitForTimeout(120); },
                           () => tap(page, "continueButton"));
  }
  assert.equal((await dump(page)).level, 3);
  await context.close();
});
