// The development host of the page (flipcase.html?host=sim), behaving as the desktop program's
// sim host: videos and interstitials are always ready; a rewarded video is a full-window overlay
// for 3 s with a countdown and a skip control, an interstitial one for 2 s; the banner is a strip
// at the bottom; analytics events go to the console as JSON; vibration and rating are said there.
"use strict";

(() => {
  const kVideoSeconds = 3;
  const kInterstitialSeconds = 2;
  const answer = (name) => window.flipcaseCallback(name, "sim");

  function overlay(title, seconds, onEnd, onSkip) {
    const shade = document.createElement("div");
    // A dialog to assistive technology, named by its title, that holds the page until it ends.
    shade.setAttribute("role", "dialog");
    shade.setAttribute("aria-modal", "true");
    shade.setAttribute("aria-label", title);
    shade.style.cssText = "position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;align-items:center;" +
                          "justify-content:center;background:rgba(20,20,30,0.92);color:#fff;font:600 28px sans-serif";
    shade.innerHTML = `<div>${title}</div><div style="font-size:14px;opacity:.7">shown by the sim host</div>` +
                      `<div class="countdown" style="font-size:96px;margin-top:24px"></div>`;
    const countdown = shade.querySelector(".countdown");
    let left = seconds;
    countdown.textContent = String(left);
    const close = (then) => {
      clearInterval(timer);
      shade.remove();
      then();
    };
    const timer = setInterval(() => {
      left -= 1;
      if (left <= 0) close(onEnd);
      else countdown.textContent = String(left);
    }, 1000);
    if (onSkip) {
      const skip = document.createElement("button");
      skip.id = "simSkipButton";
      skip.textContent = "Skip";
      skip.setAttribute("aria-label", "Skip the video");
      skip.style.cssText = "position:absolute;top:16px;right:16px;font:600 20px sans-serif;padding:10px 22px";
      skip.addEventListener("click", () => close(onSkip));
      shade.appendChild(skip);
    }
    document.body.appendChild(shade);
  }

  window.flipcaseHost = {
    internalIsVideoAdsReady: () => true,
    hasInterstitialAdsReady: () => true,
    internalShowVideoAds() {
      overlay("Rewarded video", kVideoSeconds, () => answer("VideoAdsClosedCallBack"),
              () => answer("VideoAdsSkippedCallBack"));
    },
    internalShowAdsInterstitial() {
      overlay("Interstitial", kInterstitialSeconds, () => answer("InterstitialClosedCallBack"), null);
    },
    internalShowAdsBanner() {
      if (document.getElementById("simBanner")) return;
      const strip = document.createElement("div");
      strip.id = "simBanner";
      strip.textContent = "banner (sim host)";
      strip.style.cssText = "position:fixed;left:0;right:0;bottom:0;height:50px;z-index:5;display:flex;" +
                            "align-items:center;justify-content:center;background:#ddd;color:#666;font:14px sans-serif;" +
                            "pointer-events:none";
      document.body.appendChild(strip);
    },
    flurryLogEventMap(category, name, value) {
      console.log(JSON.stringify({time: Date.now() / 1000, category, name, value}));
    },
    vibrate(milliseconds) {
      console.log(`sim host: vibrate ${milliseconds} ms`);
      if (navigator.vibrate) navigator.vibrate(Number(milliseconds));
    },
    internalRating() { console.log("sim host: internalRating"); },
    internalHideFakeLoading() {},
  };
})();
