// Phones for Chromium's device emulation, shared by the phone tests
// (phone.mjs) and the README's pictures (scripts/web-screenshots.mjs).

export const iPhone = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1';

// Phones as players hold them: a 320-wide one with no notch (upright its
// status bar is its top inset) and a notched one, upright and on their side.
export const phones = [
  { width: 320, height: 568, ratio: 2, insets: { top: 20, right: 0, bottom: 0, left: 0 } },
  { width: 390, height: 844, ratio: 3, insets: { top: 47, right: 0, bottom: 34, left: 0 } },
  { width: 844, height: 390, ratio: 3, insets: { top: 0, right: 47, bottom: 21, left: 47 } },
  { width: 568, height: 320, ratio: 2, insets: { top: 0, right: 0, bottom: 0, left: 0 } },
];

export async function becomePhone(page, phone) {
  await page.setViewport({ width: phone.width, height: phone.height, ratio: phone.ratio, mobile: true, touch: true });
  await page.cdp('Emulation.setSafeAreaInsetsOverride', { insets: phone.insets });
  await page.cdp('Emulation.setUserAgentOverride', { userAgent: iPhone, platform: 'iPhone' });
}

// The safe area's edges drawn over the page, for a person to look at.
export async function shotWithInsets(page, phone, path) {
  await page.evaluate(`(() => {
    const i = ${JSON.stringify(phone.insets)};
    let o = document.getElementById('insets-drawn');
    if (!o) { o = document.body.appendChild(document.createElement('div')); o.id = 'insets-drawn'; }
    o.style.cssText = 'position:fixed;left:0;top:0;width:100vw;height:100vh;pointer-events:none;box-sizing:border-box;z-index:9;' +
      'border:solid rgba(255,200,0,0.45);border-width:' + i.top + 'px ' + i.right + 'px ' + i.bottom + 'px ' + i.left + 'px;' +
      'outline:1px dashed #ffc800;outline-offset:-1px';
  })()`);
  await page.screenshotPage(path);
  await page.evaluate("document.getElementById('insets-drawn').remove()");
}

