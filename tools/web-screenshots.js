// Takes the README's pictures of the web page in headless Chromium, at 3:30 as the Windows
// pictures show it: a phone (390 x 844), a tablet upright and on its side (820 x 1180,
// 1180 x 820) and a desktop (1920 x 1080). Writes docs/web-*.png. Needs build/web/horlo.wasm
// (tools/screenshots.sh builds it and runs this).
//   node tools/web-screenshots.js
import path from "node:path";
import { launchBrowser } from "../tests/web/browser.js";
import { ROOT, startServer } from "../tests/web/server.js";

const SHOTS = [
    { name: "web-phone", width: 390, height: 844, touch: true },
    { name: "web-tablet-portrait", width: 820, height: 1180, touch: true },
    { name: "web-tablet-landscape", width: 1180, height: 820, touch: true },
    { name: "web-desktop", width: 1920, height: 1080, touch: false },
];

const [server, browser] = await Promise.all([startServer(), launchBrowser()]);
try {
    for (const { name, width, height, touch } of SHOTS) {
        const context = await browser.newContext({
            viewport: { width, height },
            isMobile: touch,
            hasTouch: touch,
        });
        const page = await context.newPage();
        await page.goto(`${server.url}/`, { waitUntil: "networkidle" });
        await page.waitForFunction(() => "started" in document.documentElement.dataset);
        for (const label of ["3", "30"]) {
            const button = page.getByRole("button", { name: label, exact: true });
            if (touch) await button.tap();
            else await button.click();
            await page.waitForTimeout(2000); // the clip is spoken before the next press counts
        }
        const file = path.join(ROOT, "docs", `${name}.png`);
        await page.screenshot({ path: file });
        console.log(path.relative(ROOT, file));
        await context.close();
    }
} finally {
    await browser.close();
    await server.close();
}
