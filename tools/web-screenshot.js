// Saves a screenshot of a page taken with headless Chromium, once its network is idle.
// Usage: node tools/web-screenshot.js URL FILE.png [WIDTHxHEIGHT]
import { launchBrowser } from "../tests/web/browser.js";

const [url, file, size = "1024x768"] = process.argv.slice(2);
if (!url || !file) {
    console.error("usage: node tools/web-screenshot.js URL FILE.png [WIDTHxHEIGHT]");
    process.exit(2);
}
const [width, height] = size.split("x").map(Number);
const browser = await launchBrowser();
try {
    const page = await browser.newPage({ viewport: { width, height } });
    await page.goto(url, { waitUntil: "networkidle" });
    await page.screenshot({ path: file });
} finally {
    await browser.close();
}
