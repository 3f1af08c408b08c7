// The browser edition in headless Firefox (Debian's firefox-esr, driven over
// WebDriver BiDi): the game as every engine must play it. Usage: node --test
// firefox.test.mjs, with TOTEPON_SITE naming the built site (build-web/site).
import { firefox } from './harness.mjs';
import { playScenario } from './scenario.mjs';

playScenario(firefox);
