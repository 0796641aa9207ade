#!/usr/bin/env python3
"""The atlas of the sample set in a real browser, opened from disk.

Headless Chromium walks every page reachable from index.html: each page
loads, each image decodes at the size of its PNG file, each link leads to a
file that exists (and to an element that exists, for a link into a page),
and every page of the atlas is reached. Then a click on a room entrance cell
of a level map, at the cell's place in the picture, lands on that room's page,
and Tab and a tap on a cell show its words in a caption. At a phone's width
no page scrolls sideways, a cell still names itself under the pointer and the
numbers along a map's edges stay beside it; at any width a caption's command
breaks only between its words; the bestiary shows a tile beside each name.
On the world maps, fitted to the window, named at 3 to 8 screen pixels a
tile and at full size, every mark (a moongate's among them) is what the
pointer finds at its cell; the named view writes the places' names beside
their marks; a dungeon's mark opens its page, whose ladders out lead back to
its marks on the world maps.
On a town's page, a person's figure names them under the pointer, the time
switch moves it at each hour it offers to where the rule of their day puts
them, a click on it or on their name in the table of people lands on their
words, whose answers the switch hides, a ladder's link lands on the cell
above and a stair's on the cell it lands on, one aside; a town's mark on the
world map opens its page, which leads back to the mark, and so does the
mark of a keep below. On the keyword page a made-up keyword is found and
one click on who answers it lands on their words. No place page reaches a
megabyte. On the page of goods, a good's link opens the shop that sells it
on its place's page, where the shop lists the good.

    atlas_browser_test.py SAMPLE-DATA VAULTATLAS

Exit status 0 passed, 1 failed, 77 skipped: without Chromium the test is
skipped, unless CI is set, where a missing browser is a failure.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import urllib.parse

SKIPPED = 77

# Pages of tables and words alone, which show no picture.
TEXT_PAGES = {"people.html", "keywords.html", "goods.html"}


def find_browser():
    browser = next((shutil.which(name) for name in ("chromium", "chromium-browser")
                    if shutil.which(name)), None)
    return browser, shutil.which("chromedriver")


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    return struct.unpack(">II", header[16:24])


def build_atlas(sample_data, vaultatlas, root):
    sample = os.path.join(root, "sample")
    os.mkdir(sample)
    subprocess.run([sample_data, sample], check=True)
    atlas = os.path.join(root, "atlas")
    result = subprocess.run([vaultatlas, atlas], cwd=sample, capture_output=True, text=True)
    closing = "into '%s': open %s/index.html\n" % (atlas, atlas)
    if result.returncode != 0 or not (result.stdout.startswith("wrote ") and
                                      result.stdout.endswith(closing)):
        raise AssertionError("vaultatlas failed: %d %s" % (result.returncode, result.stdout))
    return atlas


def start_browser(browser, driver):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = browser
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--window-size=1200,900"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(executable_path=driver), options=options)


def file_of(url):
    parsed = urllib.parse.urlparse(url)
    return urllib.parse.unquote(parsed.path), parsed.fragment


class Walk:
    def __init__(self, browser, atlas):
        self.browser = browser
        self.atlas = atlas
        self.failures = []
        self.anchors = []  # (page, fragment) pairs to look up once every page is seen
        self.ids = {}

    def fail(self, message):
        self.failures.append(message)

    def check_images(self, page):
        # A picture that loads only once it shows is held to the size its
        # element gives.
        images = self.browser.execute_script(
            "return Array.from(document.images).map(i => [i.src, i.complete, i.naturalWidth,"
            " i.naturalHeight, i.alt, i.loading === 'lazy' && !i.offsetParent,"
            " i.getAttribute('width'), i.getAttribute('height')]);")
        if not images and os.path.basename(page) not in TEXT_PAGES:
            self.fail("%s shows no picture" % page)
        for src, complete, width, height, alt, waiting, given_width, given_height in images:
            path, _ = file_of(src)
            if waiting:
                width, height = int(given_width), int(given_height)
                if not os.path.isfile(path) or (width, height) != png_size(path):
                    self.fail("%s: %s waits at %d x %d" % (page, src, width, height))
                continue
            if not complete or width == 0:
                self.fail("%s: %s does not decode" % (page, src))
            elif not os.path.isfile(path) or (width, height) != png_size(path):
                self.fail("%s: %s is %d x %d" % (page, src, width, height))
            if not alt:
                self.fail("%s: %s has no alt text" % (page, src))

    def visit(self, page):
        self.browser.get("file://" + page)
        state = self.browser.execute_script("return document.readyState;")
        if state != "complete":
            self.fail("%s did not load (%s)" % (page, state))
        self.ids[page] = set(self.browser.execute_script(
            "return Array.from(document.querySelectorAll('[id]')).map(e => e.id);"))
        self.check_images(page)
        links = self.browser.execute_script(
            "return Array.from(document.links).map(a => a.href);")
        targets = []
        for href in links:
            path, fragment = file_of(href)
            if not os.path.isfile(path):
                self.fail("%s links to %s, which is missing" % (page, href))
                continue
            if fragment:
                self.anchors.append((page, path, fragment))
            targets.append(path)
        return targets

    def run(self):
        start = os.path.join(self.atlas, "index.html")
        seen = {start}
        waiting = [start]
        while waiting:
            for target in self.visit(waiting.pop()):
                if target.endswith(".html") and target not in seen:
                    seen.add(target)
                    waiting.append(target)
        for page, path, fragment in self.anchors:
            if fragment not in self.ids.get(path, set()):
                self.fail("%s links to %s#%s, which has no such element" % (page, path, fragment))
        every_page = {os.path.join(self.atlas, name) for name in os.listdir(self.atlas)
                      if name.endswith(".html")}
        if seen != every_page:
            self.fail("pages never reached: %s" % sorted(every_page - seen))
        return len(seen)


def click_first_entrance(browser, atlas):
    """Clicks the centre of the first entrance cell of a level map, found by
    the link's place in percent, and returns (expected page, page reached)."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    browser.get("file://" + os.path.join(atlas, "deceit.html"))
    link = browser.find_element(By.CSS_SELECTOR, ".map a[href$='.html']")
    expected = file_of(link.get_attribute("href"))[0]
    image = link.find_element(By.XPATH, "../img")
    left, top = (float(part.split(":")[1].strip().rstrip("%"))
                 for part in link.get_attribute("style").rstrip(";").split(";"))
    size = image.size
    # Offsets count from the picture's centre; the cell's centre lies half
    # a cell (6.25 %) past its corner.
    x = (left + 6.25) / 100 * size["width"] - size["width"] / 2
    y = (top + 6.25) / 100 * size["height"] - size["height"] / 2
    browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", image)
    ActionChains(browser).move_to_element_with_offset(image, int(x), int(y)).click().perform()
    return expected, file_of(browser.current_url)[0], browser.find_element(By.TAG_NAME, "h1").text


FIGURE_AT_ITS_CENTRE = """
const image = document.querySelector("img[src$='.Occupied.png']");
const figure = image && image.parentElement.querySelector("span[role=img]:not([class])");
if (!figure) return null;
image.scrollIntoView({block: 'center'});
const box = image.getBoundingClientRect();
const half = 100 / 11 / 2;
const x = box.left + (parseFloat(figure.style.left) + half) / 100 * box.width;
const y = box.top + (parseFloat(figure.style.top) + half) / 100 * box.height;
const hit = document.elementFromPoint(x, y);
return [figure.title, hit ? hit.title : '', hit === figure];
"""


def check_figure_names(browser, atlas):
    """Points at the centre of a named figure's cell on the first occupied
    room picture that names any, and returns failures: the element there must
    be the figure, with its name as its title."""
    for name in sorted(os.listdir(atlas)):
        if "-r" not in name or not name.endswith(".html"):
            continue
        browser.get("file://" + os.path.join(atlas, name))
        found = browser.execute_script(FIGURE_AT_ITS_CENTRE)
        if found is None:
            continue
        title, hit_title, same = found
        if not title or not same or hit_title != title:
            return ["%s: the figure named '%s' gives '%s' at its cell's centre" %
                    (name, title, hit_title)]
        return []
    return ["no occupied room picture names a figure"]


def check_bestiary_links(browser, atlas):
    """Follows the first and the last link of the index's bestiary and
    returns failures: each must open the page of the room it names."""
    from selenium.webdriver.common.by import By
    index = "file://" + os.path.join(atlas, "index.html")
    browser.get(index)
    count = len(browser.find_elements(By.CSS_SELECTOR, ".bestiary a"))
    if count == 0:
        return ["the index's bestiary has no link"]
    failures = []
    for which in (0, count - 1):
        browser.get(index)
        link = browser.find_elements(By.CSS_SELECTOR, ".bestiary a")[which]
        room = link.get_attribute("aria-label")
        browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", link)
        link.click()
        heading = browser.find_element(By.TAG_NAME, "h1").text
        if heading != room:
            failures.append("the bestiary's link to %s opened '%s'" % (room, heading))
    return failures


# Cells of Deceit written into a copy of the sample for the guide checks:
# (level from 1, x, y, byte). Each cell's element carries the id "lL-X-Y".
GUIDE_CELLS = [
    (3, 2, 5, 0x20),  # ladder down
    (4, 2, 5, 0x10),  # ladder up, below it
    (3, 5, 2, 0x61),  # hidden pit trap
    (3, 6, 6, 0xD0),  # secret door
    (3, 6, 7, 0xB0),  # wall, under the secret door's caption
    (1, 3, 3, 0x10),  # ladder up out of the dungeon
    (8, 4, 6, 0x20),  # ladder down to the underworld
]


def build_guide_atlas(sample_data, vaultatlas, root):
    """An atlas of the sample with the cells of GUIDE_CELLS in its map, so
    that the checks do not hang on the sample's own bytes."""
    sample = os.path.join(root, "guide-sample")
    os.mkdir(sample)
    subprocess.run([sample_data, sample], check=True, capture_output=True)
    path = os.path.join(sample, "DUNGEON.DAT")
    with open(path, "rb") as f:
        level_map = bytearray(f.read())
    for level, x, y, byte in GUIDE_CELLS:
        level_map[(level - 1) * 64 + y * 8 + x] = byte
    with open(path, "wb") as f:
        f.write(level_map)
    atlas = os.path.join(root, "guide-atlas")
    result = subprocess.run([vaultatlas, atlas], cwd=sample, capture_output=True, text=True)
    closing = "into '%s': open %s/index.html\n" % (atlas, atlas)
    if result.returncode != 0 or not (result.stdout.startswith("wrote ") and
                                      result.stdout.endswith(closing)):
        raise AssertionError("vaultatlas failed: %d %s" % (result.returncode, result.stdout))
    return atlas


# What stands at the centre of each cell of a level picture: the id of the
# cell element it belongs to and the title it shows, for all 64 cells.
CELLS_UNDER_POINTER = """
const image = document.querySelector('#level-' + arguments[0] + ' .map img');
image.scrollIntoView({block: 'center'});
const box = image.getBoundingClientRect();
const cells = {};
for (let y = 0; y < 8; ++y)
  for (let x = 0; x < 8; ++x) {
    const e = document.elementFromPoint(box.left + (x + 0.5) * box.width / 8,
                                         box.top + (y + 0.5) * box.height / 8);
    const cell = e && e.closest('[id]');
    cells[x + '-' + y] = [cell ? cell.id : '', e ? e.title : ''];
  }
return cells;
"""

VISIBLE_MARKS = """
return Array.from(document.querySelectorAll('.map .h')).filter(e => e.offsetParent).length;
"""


def check_level_guide(browser, atlas, fail):
    """Every cell of a level names itself under the pointer; the switch hides
    the marks and the secrets of the tooltips; a ladder lands on the cell
    below it."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    browser.get("file://" + os.path.join(atlas, "deceit.html"))
    cells = browser.execute_script(CELLS_UNDER_POINTER, 3)
    for key, (cell, title) in sorted(cells.items()):
        if cell != "l3-" + key or not title:
            fail("deceit.html level 3: at cell %s the pointer finds %r titled %r" %
                 (key, cell, title))
    expected = {"2-5": "(2, 5): ladder down to level 4",
                "5-2": "(5, 2): hidden pit trap: falls to level 4", "6-6": "(6, 6): secret door"}
    for key, words in expected.items():
        if cells[key][1] != words:
            fail("deceit.html level 3: cell %s says %r, not %r" % (key, cells[key][1], words))

    marks = browser.execute_script(VISIBLE_MARKS)
    browser.find_element(By.CSS_SELECTOR, "label[for=reveal]").click()
    hidden = browser.execute_script(CELLS_UNDER_POINTER, 3)
    if marks == 0 or browser.execute_script(VISIBLE_MARKS) != 0:
        fail("the switch leaves %d of %d marks of hidden things" %
             (browser.execute_script(VISIBLE_MARKS), marks))
    for key, words in {"5-2": "(5, 2): passage", "6-6": "(6, 6): wall",
                       "2-5": "(2, 5): ladder down to level 4"}.items():
        if hidden[key] != ["l3-" + key, words]:
            fail("with the switch off, cell %s says %r, not %r" % (key, hidden[key], words))
    browser.find_element(By.CSS_SELECTOR, "label[for=reveal]").click()

    image = browser.find_element(By.CSS_SELECTOR, "#level-3 .map img")
    size = image.size
    browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", image)
    ActionChains(browser).move_to_element_with_offset(
        image, int((2.5 / 8 - 0.5) * size["width"]),
        int((5.5 / 8 - 0.5) * size["height"])).click().perform()
    landed = browser.execute_script("""
        const target = document.querySelector(':target');
        if (!target) return [location.hash, '', -1, -1, ''];
        const image = document.querySelector('#level-4 .map img').getBoundingClientRect();
        const box = target.getBoundingClientRect();
        return [location.hash, target.id,
                Math.round((box.left - image.left) / image.width * 8),
                Math.round((box.top - image.top) / image.height * 8), target.title];""")
    if landed != ["#l4-2-5", "l4-2-5", 2, 5, "(2, 5): ladder up to level 3"]:
        fail("the ladder down from level 3 landed on %r" % (landed,))


# The caption of the element with the focus, as the style sheet draws it
# after the element: [id of its cell (or its place on a room picture), its
# words, the caption's text, whether the caption shows, whether it lies
# within the picture from side to side].
FOCUSED_CAPTION = """
const e = document.activeElement;
const cell = e && e.closest('.map > *, .room > *');
if (!cell || !e.hasAttribute('aria-label')) return null;
const s = getComputedStyle(e, '::after');
const box = e.getBoundingClientRect();
const picture = e.closest('.map, .room').getBoundingClientRect();
const left = box.left + parseFloat(s.left) + new DOMMatrix(s.transform).m41;
const right = left + parseFloat(s.width) + parseFloat(s.paddingLeft) + parseFloat(s.paddingRight);
return [cell.id || cell.getAttribute('style'), e.getAttribute('aria-label'), s.content,
        s.display !== 'none' && s.visibility === 'visible' && s.position === 'absolute',
        left >= picture.left - 0.5 && right <= picture.right + 0.5];
"""

# The centre of an element on the screen, for a tap.
CENTRE = """
arguments[0].scrollIntoView({block: 'center'});
const box = arguments[0].getBoundingClientRect();
return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
"""


def tap(browser, element):
    """Touches the centre of the element with a finger, as on a tablet."""
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput
    x, y = browser.execute_script(CENTRE, element)
    actions = ActionBuilder(browser, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    actions.pointer_action.move_to_location(x, y).pointer_down().pointer_up()
    actions.perform()


def caption_failures(browser, where, expected_cell, expected_words=None):
    """The failures of the caption of the element with the focus: it must
    belong to the expected cell and show its words, on the picture."""
    found = browser.execute_script(FOCUSED_CAPTION)
    if found is None:
        return ["%s: the focus is on no cell (%r)" % (where, expected_cell)]
    cell, words, caption, shows, on_picture = found
    failures = []
    if cell != expected_cell or (expected_words and words != expected_words):
        failures.append("%s: the focus is on %r (%r), not %r" % (where, cell, words, expected_cell))
    if caption != '"%s"' % words or not shows:
        failures.append("%s: the caption of %r reads %r and %s" %
                        (where, cell, caption, "shows" if shows else "does not show"))
    if not on_picture:
        failures.append("%s: the caption of %r runs off the picture" % (where, cell))
    return failures


def check_captions(browser, atlas, fail):
    """Tab walks every cell of a level in reading order and each shows its
    words in a caption that stays on the map; a tap on a cell that is no
    link shows its caption, which lets a tap through to the cell under it,
    and a tap on a figure of a room picture shows its name."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    browser.get("file://" + os.path.join(atlas, "deceit.html"))
    first = browser.find_element(By.ID, "l1-0-0")
    if browser.execute_script("return getComputedStyle(arguments[0], '::after').content;",
                              first) != "none":
        fail("deceit.html: the first cell shows a caption before it has the focus")
    browser.execute_script("document.getElementById('reveal').focus();")
    for y in range(8):
        for x in range(8):
            ActionChains(browser).send_keys(Keys.TAB).perform()
            for failure in caption_failures(browser, "deceit.html, Tab", "l1-%d-%d" % (x, y)):
                fail(failure)

    for x, y, words in ((6, 6, "(6, 6): secret door"), (6, 7, "(6, 7): wall")):
        tap(browser, browser.find_element(By.ID, "l3-%d-%d" % (x, y)))
        for failure in caption_failures(browser, "deceit.html, a tap", "l3-%d-%d" % (x, y),
                                        words):
            fail(failure)

    for name in sorted(os.listdir(atlas)):
        if "-r" not in name or not name.endswith(".html"):
            continue
        browser.get("file://" + os.path.join(atlas, name))
        figures = browser.find_elements(By.CSS_SELECTOR, ".room span[tabindex]:not([class])")
        if not figures:
            continue
        tap(browser, figures[-1])
        for failure in caption_failures(browser, name + ", a tap",
                                        figures[-1].get_dom_attribute("style"),
                                        figures[-1].get_attribute("aria-label")):
            fail(failure)
        return
    fail("no room picture names a figure to tap")


def set_viewport(browser, width, height=900):
    """Lays pages out at a width the headless window cannot take itself, as
    a phone's; None returns to the window's own."""
    if width is None:
        browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        return
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": width, "height": height, "deviceScaleFactor": 1,
                             "mobile": False})


def pages_of(atlas):
    return sorted(name for name in os.listdir(atlas) if name.endswith(".html"))


# The page's width against the width the window shows of it, its scroll bar
# left out.
PAGE_WIDTH = """
return [document.documentElement.scrollWidth, document.documentElement.clientWidth];
"""


# Every command of a caption: its text, and how many lines each of its words
# takes.
COMMANDS = """
return Array.from(document.querySelectorAll('figcaption code.command')).map(c =>
  [c.textContent, Array.from(c.children).map(w => w.getClientRects().length)]);
"""


def check_width(browser, atlas, width, fail):
    """Every page at the width: no option of a caption breaks inside itself
    and each command copies as a command line; and, at a phone's width, no
    page scrolls sideways. Returns the widest page's (width, shown width,
    name), for the report."""
    set_viewport(browser, width)
    widest = (0, 0, "")
    commands = 0
    for name in pages_of(atlas):
        browser.get("file://" + os.path.join(atlas, name))
        scrolled, shown = browser.execute_script(PAGE_WIDTH)
        if width < 500 and scrolled > shown:
            fail("%s at %d pixels is %d pixels wide, %d show" % (name, width, scrolled, shown))
        widest = max(widest, (scrolled, shown, name))
        for text, lines in browser.execute_script(COMMANDS):
            commands += 1
            words = text.split(" ")
            if words[0] != "vaultcell" or any(not w.startswith("--") for w in words[1:]):
                fail("%s: the command reads %r" % (name, text))
            if any(count != 1 for count in lines):
                fail("%s at %d pixels: a word of %r breaks (%r)" % (name, width, text, lines))
    if commands == 0:
        fail("no caption holds a command")
    return widest


# Where the numbers along a level's edges lie: for each strip, the number
# texts in order, whether each lies inside the frame and off the map, and
# how far each sits from the middle of the column (or row) it counts, in
# cells.
EDGE_NUMBERS = """
const frame = document.querySelector('#level-' + arguments[0] + ' .frame');
frame.scrollIntoView({block: 'center'});
const outer = frame.getBoundingClientRect();
const map = frame.querySelector('.map').getBoundingClientRect();
const result = {};
for (const [strip, across] of [['columns', true], ['rows', false]]) {
  const spans = Array.from(frame.querySelectorAll('.' + strip + ' span'));
  result[strip] = spans.map((s, i) => {
    const b = s.getBoundingClientRect();
    const inside = b.left >= outer.left - 0.5 && b.right <= outer.right + 0.5 &&
                   b.top >= outer.top - 0.5 && b.bottom <= outer.bottom + 0.5;
    const off_map = b.right <= map.left + 0.5 || b.bottom <= map.top + 0.5;
    const cell = across ? map.width / 8 : map.height / 8;
    const middle = across ? (b.left + b.right) / 2 - map.left : (b.top + b.bottom) / 2 - map.top;
    const shows = getComputedStyle(s).visibility === 'visible' && b.width > 0 && b.height > 0;
    return [s.textContent, inside && off_map && shows, Math.abs(middle / cell - (i + 0.5))];
  });
}
return result;
"""


def check_edge_numbers(browser, atlas, width, fail):
    """On every level of a dungeon page, the numbers 0 to 7 stand in the
    frame's top and left strips, off the map, each beside its column or
    row."""
    browser.get("file://" + os.path.join(atlas, "deceit.html"))
    for level in range(1, 9):
        numbers = browser.execute_script(EDGE_NUMBERS, level)
        for strip, spans in numbers.items():
            texts = [text for text, _, _ in spans]
            if texts != [str(n) for n in range(8)]:
                fail("%d pixels, level %d: the %s read %r" % (width, level, strip, texts))
            for text, placed, off in spans:
                if not placed or off > 0.25:
                    fail("%d pixels, level %d: %s number %s is %s, %.2f cells from its place" %
                         (width, level, strip, text, "in place" if placed else
                          "on the map or outside the frame", off))


def check_narrow_guide(browser, atlas, width, fail):
    """At a phone's width every cell of a level map still names itself,
    with its place, under the pointer at its centre."""
    set_viewport(browser, width)
    browser.get("file://" + os.path.join(atlas, "deceit.html"))
    cells = browser.execute_script(CELLS_UNDER_POINTER, 3)
    for key, (cell, title) in sorted(cells.items()):
        x, y = key.split("-")
        if cell != "l3-" + key or not title.startswith("(%s, %s): " % (x, y)):
            fail("deceit.html at %d pixels: at cell %s the pointer finds %r titled %r" %
                 (width, key, cell, title))
    check_edge_numbers(browser, atlas, width, fail)


# The bestiary's tiles: the picture each shows and its size on the page.
BESTIARY_TILES = """
return Array.from(document.querySelectorAll('.bestiary dt .t')).map(t => {
  const b = t.getBoundingClientRect();
  return [getComputedStyle(t).backgroundImage, b.width, b.height];
});
"""


def check_bestiary_tiles(browser, atlas, fail):
    """Each kind of the bestiary shows a tile of the room sheet's picture."""
    browser.get("file://" + os.path.join(atlas, "index.html"))
    tiles = browser.execute_script(BESTIARY_TILES)
    kinds = browser.execute_script("return document.querySelectorAll('.bestiary dt').length;")
    if not tiles or len(tiles) != kinds:
        fail("the bestiary shows %d tiles for %d kinds" % (len(tiles), kinds))
    for image, width, height in tiles:
        path, _ = file_of(image[len('url("'):-len('")')])
        if not os.path.isfile(path) or width < 8 or height < 8:
            fail("a bestiary tile shows %s at %g x %g" % (image, width, height))


# Every mark of a world page and what stands at the centre of its cell:
# [id, title, id of the element hit, its title]. In the full-size view the
# map's box is scrolled to bring each cell into sight first.
# The world's picture the view shows.
SHOWN_WORLD = """
const shown = () => Array.from(document.querySelectorAll('.world img'))
  .find(i => getComputedStyle(i).display !== 'none');
"""

MARKS_AT_THEIR_CELLS = SHOWN_WORLD + """
const image = shown();
const found = [];
for (const mark of document.querySelectorAll('.world > [aria-label]')) {
  mark.scrollIntoView({block: 'center', inline: 'center'});
  const box = image.getBoundingClientRect();
  const x = parseInt(mark.style.getPropertyValue('--x'));
  const y = parseInt(mark.style.getPropertyValue('--y'));
  const hit = document.elementFromPoint(box.left + (x + 0.5) * box.width / 256,
                                        box.top + (y + 0.5) * box.height / 256);
  found.push([mark.id, mark.title, hit ? hit.id : '', hit ? hit.title : '']);
}
return found;
"""

# The map's picture on the screen: [its width, the picture's own width, the
# pixels of the screen per pixel of the page, the rendering it asks for,
# the width of the page's box and that of the window].
WORLD_SIZE = SHOWN_WORLD + """
const image = shown();
return [image.getBoundingClientRect().width, image.naturalWidth, window.devicePixelRatio,
        getComputedStyle(image).imageRendering,
        document.documentElement.scrollWidth, window.innerWidth];
"""

# The ring drawn round a mark, [its width, its height], and the width of a
# tile, in the view shown.
RING = SHOWN_WORLD + """
const mark = document.querySelector('.world > [aria-label]');
const ring = getComputedStyle(mark, '::before');
const image = shown().getBoundingClientRect();
return [parseFloat(ring.width), parseFloat(ring.height), image.width / 256];
"""


# The names the view writes: [how many show, how many lie just east of
# their marks' cells, the text of the first].
SHOWN_NAMES = SHOWN_WORLD + """
const box = shown().getBoundingClientRect();
const names = Array.from(document.querySelectorAll('.world > .name'))
  .filter(n => getComputedStyle(n).display !== 'none');
let beside = 0;
for (const name of names) {
  const x = parseInt(name.style.getPropertyValue('--x'));
  const y = parseInt(name.style.getPropertyValue('--y'));
  const tile = box.width / 256;
  const own = name.getBoundingClientRect();
  const left = own.left - (box.left + (x + 1) * tile);
  const middle = (own.top + own.bottom) / 2 - (box.top + (y + 0.5) * tile);
  beside += left >= 0 && left <= 16 && Math.abs(middle) <= 2 && own.width > 0;
}
return [names.length, beside, names.length ? names[0].textContent : ''];
"""

VIEWS = (("fitted", "view-fitted"), ("named", "view-middle"), ("full size", "full-size"))

# Whether the view's picture has loaded: the full one loads once it shows.
SHOWN_LOADED = SHOWN_WORLD + """
const image = shown();
return image.complete && image.naturalWidth > 0;
"""


def check_world_marks(browser, atlas, fail):
    """On both world pages, in each view, the element at the centre of each
    mark's cell is that mark with its words, a moongate's among them; the
    fitted map fits the window with rings larger than a tile and shows the
    picture made for its views, the named map shows it at 3 to 8 screen
    pixels a tile with the places' names beside their marks, and the
    full-size map shows a pixel of the whole picture to a pixel of the
    screen."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
    for page, ids in (("britannia.html", ("moonglow", "deceit", "shrine-1", "sign-22-30",
                                          "moongate-1", "moongate-8")),
                      ("underworld.html", ("deceit", "doom", "sign-60-60", "ararat"))):
        browser.get("file://" + os.path.join(atlas, page))
        for view, switch in VIEWS:
            browser.find_element(By.CSS_SELECTOR, "label[for=%s]" % switch).click()
            WebDriverWait(browser, 20).until(lambda b: b.execute_script(SHOWN_LOADED))
            marks = browser.execute_script(MARKS_AT_THEIR_CELLS)
            seen = {mark_id for mark_id, _, _, _ in marks}
            for wanted in ids:
                if wanted not in seen:
                    fail("%s has no mark %r" % (page, wanted))
            for mark_id, title, hit_id, hit_title in marks:
                if hit_id != mark_id or hit_title != title or not title:
                    fail("%s, %s view: at the cell of %r (%r) the pointer finds %r (%r)" %
                         (page, view, mark_id, title, hit_id, hit_title))
            shown, natural, ratio, rendering, page_width, window = \
                browser.execute_script(WORLD_SIZE)
            ring_width, ring_height, tile = browser.execute_script(RING)
            names, beside, first_name = browser.execute_script(SHOWN_NAMES)
            if view == "fitted":
                if shown > window or page_width > window:
                    fail("%s: the fitted map is %d px wide in a window of %d (page %d)" %
                         (page, shown, window, page_width))
                if ring_width <= tile or ring_height <= tile:
                    fail("%s: a mark's ring is %r x %r, no larger than a tile of %r" %
                         (page, ring_width, ring_height, tile))
                if natural != 1024 or names:
                    fail("%s, fitted: a picture of %d, %d names" % (page, natural, names))
            elif view == "named":
                if not 3 <= tile * ratio <= 8 or natural != 1024:
                    fail("%s, named: %r screen pixels a tile of a picture of %d" %
                         (page, tile * ratio, natural))
                if names == 0 or beside != names:
                    fail("%s, named: %d names, %d beside their marks (first %r)" %
                         (page, names, beside, first_name))
            elif abs(shown * ratio - natural) > 0.5 or rendering != "pixelated" or \
                    natural != 4096 or names:
                fail("%s at full size: %r px at %r, %r, for a picture of %d, %d names" %
                     (page, shown, ratio, rendering, natural, names))


# The centre of a mark's cell on the screen, the mark scrolled into sight.
CELL_CENTRE = SHOWN_WORLD + """
const mark = arguments[0];
mark.scrollIntoView({block: 'center', inline: 'center'});
const box = shown().getBoundingClientRect();
const x = parseInt(mark.style.getPropertyValue('--x'));
const y = parseInt(mark.style.getPropertyValue('--y'));
return [Math.round(box.left + (x + 0.5) * box.width / 256),
        Math.round(box.top + (y + 0.5) * box.height / 256)];
"""


# The caption of the mark with the focus: [its id, the caption's text, its
# words, whether the caption shows and lies on the map from side to side].
FOCUSED_MARK = """
const e = document.activeElement;
if (!e || !e.closest('.world')) return null;
const s = getComputedStyle(e, '::after');
const box = e.getBoundingClientRect();
const map = e.closest('.world').getBoundingClientRect();
const left = box.left + parseFloat(s.left) + new DOMMatrix(s.transform).m41;
const right = left + parseFloat(s.width) + parseFloat(s.paddingLeft) + parseFloat(s.paddingRight);
return [e.id, s.content, e.getAttribute('aria-label'),
        s.display !== 'none' && s.position === 'absolute' &&
        left >= map.left - 0.5 && right <= map.right + 0.5];
"""

# Whether the page fits the window from side to side.
FITS = "return document.documentElement.scrollWidth <= window.innerWidth;"


def check_world_captions(browser, atlas, fail):
    """Tab from the switch reaches the first mark of Britannia, the focus the
    easternmost and a tap a sign: each shows its words in a caption on the
    map. Both world pages fit a window 420 px wide."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    page = "file://" + os.path.join(atlas, "britannia.html")
    browser.get(page)
    browser.execute_script("document.getElementById('full-size').focus();")
    ActionChains(browser).send_keys(Keys.TAB).perform()
    found = [browser.execute_script(FOCUSED_MARK)]
    marks = browser.find_elements(By.CSS_SELECTOR, ".world > [aria-label]")
    browser.execute_script("arguments[0].focus();", max(marks, key=lambda m: m.rect["x"]))
    found.append(browser.execute_script(FOCUSED_MARK))
    signs = browser.find_elements(By.CSS_SELECTOR, ".world > span[aria-label]")
    tap(browser, signs[-1])
    found.append(browser.execute_script(FOCUSED_MARK))
    for mark in found:
        quoted = mark and '"%s"' % mark[2].replace("\\", "\\\\").replace('"', '\\"')
        if mark is None or mark[1] != quoted or not mark[3]:
            fail("britannia.html: a mark with the focus shows %r" % (mark,))
    set_viewport(browser, 420)
    for name in ("britannia.html", "underworld.html"):
        browser.get("file://" + os.path.join(atlas, name))
        if not browser.execute_script(FITS):
            fail("%s is wider than a window of 420 px" % name)
    set_viewport(browser, None)


def click_mark(browser, page, mark_id):
    """Clicks the centre of the mark's cell on the fitted map and returns
    the page reached, with its heading."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    browser.get("file://" + page)
    x, y = browser.execute_script(CELL_CENTRE, browser.find_element(By.ID, mark_id))
    actions = ActionChains(browser)
    actions.w3c_actions.pointer_action.move_to_location(x, y).click()
    actions.perform()
    return browser.current_url, browser.find_element(By.TAG_NAME, "h1").text


# The element a link's fragment names, as the page shows it once the link
# is followed: [fragment, id of :target, whether it lies in the window].
LANDED = """
const target = document.querySelector(':target');
if (!target) return [location.hash, '', false];
const box = target.getBoundingClientRect();
return [location.hash, target.id,
        box.bottom > 0 && box.top < innerHeight && box.right > 0 && box.left < innerWidth];
"""


def check_ways_out(browser, atlas, fail):
    """A dungeon's mark opens its page; on the dungeon's page the ladder up
    out of level 1 lands on its mark in Britannia, and the ladder down from
    level 8 on its mark in the underworld, which leads back to that cell."""
    from selenium.webdriver.common.by import By
    url, heading = click_mark(browser, os.path.join(atlas, "britannia.html"), "deceit")
    if file_of(url)[0] != os.path.join(atlas, "deceit.html") or heading != "Deceit":
        fail("Deceit's mark in Britannia opened %s (%r)" % (url, heading))
    for cell, page, back in (("l1-3-3", "britannia.html", None),
                             ("l8-4-6", "underworld.html", "#l8-4-6")):
        browser.get("file://" + os.path.join(atlas, "deceit.html"))
        link = browser.find_element(By.ID, cell)
        browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", link)
        link.click()
        landed = browser.execute_script(LANDED)
        if file_of(browser.current_url)[0] != os.path.join(atlas, page) or \
                landed != ["#deceit", "deceit", True]:
            fail("the ladder at %s of Deceit landed on %s %r" % (cell, browser.current_url,
                                                                   landed))
        if back:
            href = browser.find_element(By.ID, "deceit").get_attribute("href")
            if file_of(href) != (os.path.join(atlas, "deceit.html"), back[1:]):
                fail("Deceit's mark in the underworld leads to %s, not %s" % (href, back))


# The figures of the person of a row that show at the time checked, each as
# [its level's id, its left and top in percent, its title, whether the
# element at its centre is the figure itself, the picture it is cut from].
SHOWN_FIGURES = """
const slot = arguments[0].split('-')[1];
const figures = Array.from(document.querySelectorAll(
    '.town > .f[href="#who-' + slot + '"], .town > .f[href="#talk-' + slot + '"]'))
  .filter(f => getComputedStyle(f).display !== 'none');
return figures.map(f => {
  f.scrollIntoView({block: 'center'});
  const box = f.getBoundingClientRect();
  const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  return [f.closest('li').id, parseFloat(f.style.left), parseFloat(f.style.top), f.title,
          hit === f, getComputedStyle(f).backgroundImage];
});
"""

# The parts of the day the row of the table gives: [from, to (the same for
# a part of all day), the id of the cell its link leads to, that cell's
# level].
ROW_PARTS = """
const row = document.getElementById(arguments[0]);
return Array.from(row.cells[row.cells.length - 1].querySelectorAll('li')).map(part => {
  const hours = part.textContent.match(/from (\\d+):00 to (\\d+):00/);
  const id = part.querySelector('a').getAttribute('href').slice(1);
  const from = hours ? parseInt(hours[1]) : 0;
  return [from, hours ? parseInt(hours[2]) : from, id,
          document.getElementById(id).closest('li').id];
});
"""

# The hours the time switch offers, in its order, and the one checked.
SWITCH_HOURS = """
const inputs = Array.from(document.querySelectorAll('input[name=time]'));
return [inputs.map(i => parseInt(i.id.slice('time-'.length))),
        inputs.filter(i => i.checked).map(i => parseInt(i.id.slice('time-'.length)))];
"""


def part_in_force(parts, hour):
    """The part of the row's day in force at the hour, round the clock."""
    for start, end, cell, level in parts:
        if start == end or (hour - start) % 24 < (end - start) % 24:
            return cell, level
    return None


# The element a link into the page landed on: its id, its level, and its
# column and row on its level's picture.
TOWN_LANDED = """
const target = document.querySelector(':target');
if (!target) return [location.hash, '', '', -1, -1];
const picture = target.closest('.town').querySelector('img').getBoundingClientRect();
const box = target.getBoundingClientRect();
return [location.hash, target.id, target.closest('li').id,
        Math.round((box.left - picture.left) / picture.width * 32),
        Math.round((box.top - picture.top) / picture.height * 32)];
"""

# A cell of a town's grid under the pointer: its label, its caption, whether
# the caption shows, and whether the cell is what the pointer finds.
HOVERED_CELL = """
const cell = arguments[0];
const box = cell.getBoundingClientRect();
const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
const s = getComputedStyle(cell, '::after');
return [cell.getAttribute('aria-label'), s.content,
        s.display !== 'none' && s.position === 'absolute', hit === cell];
"""


def check_town(browser, atlas, fail):
    """On the first town's page: a cell under the pointer shows its words in
    a caption; the first person with a name, under the pointer at each hour
    the switch offers, is their figure, named; the switch moves it to the
    cell and level of the part of their day their row gives for that hour,
    and it moves at least once; a click on a ladder up lands on the same cell
    of the level above."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    page = "moonglow.html"
    browser.get("file://" + os.path.join(atlas, page))
    cell = browser.find_element(By.CSS_SELECTOR, "#ground-floor .cells > :nth-child(100)")
    browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", cell)
    ActionChains(browser).move_to_element(cell).perform()
    label, caption, shows, hit = browser.execute_script(HOVERED_CELL, cell)
    if not label.endswith("(3, 3)") or caption != '"%s"' % label or not shows or not hit:
        fail("%s: under the pointer the cell (3, 3) labelled %r shows %r" % (page, label, caption))
    ActionChains(browser).move_to_element(browser.find_element(By.TAG_NAME, "h1")).perform()
    hours, checked = browser.execute_script(SWITCH_HOURS)
    if len(hours) < 2 or len(checked) != 1 or hours != sorted(hours):
        fail("%s: the time switch offers %r, %r checked" % (page, hours, checked))
    rows = [r for r in browser.find_elements(By.CSS_SELECTOR, "#people tr[id]")
            if r.find_elements(By.TAG_NAME, "td")[1].text != "\u2014"]
    # Everybody with a name; at least one whose day does not begin in the
    # order of the clock from the first place.
    moved = 0
    for row in rows:
        who = row.get_attribute("id")
        name = row.find_elements(By.TAG_NAME, "td")[1].text
        parts = browser.execute_script(ROW_PARTS, who)
        seen = set()
        for hour in hours:
            label = browser.find_element(By.CSS_SELECTOR, "label[for=time-%d]" % hour)
            browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", label)
            label.click()
            shown = browser.execute_script(SHOWN_FIGURES, who)
            if len(shown) != 1:
                fail("%s, %d:00: %d figures of %s show" % (page, hour, len(shown), name))
                continue
            figure_level, left, top, title, hit, sheet = shown[0]
            sheet_path = file_of(sheet[len('url("'):-len('")')])[0] \
                if sheet.startswith("url(") else ""
            if not os.path.isfile(sheet_path):
                fail("%s, %d:00: the figure of %s is cut from %r" % (page, hour, name, sheet))
            cell, level = part_in_force(parts, hour)
            x, y = (int(part) for part in cell.split("-")[1:])
            if figure_level != level or abs(left - x * 3.125) > 0.01 or \
                    abs(top - y * 3.125) > 0.01:
                fail("%s, %d:00: %s stands at %s %g%% %g%%, not on %s of %s" %
                     (page, hour, name, figure_level, left, top, cell, level))
            if not hit or not title.startswith(name):
                fail("%s, %d:00: under the pointer the figure of %s reads %r" %
                     (page, hour, name, title))
            seen.add((figure_level, left, top))
        moved += len(seen) > 1
    if moved < 2:
        fail("%s: the time switch moves %d of %d people" % (page, moved, len(rows)))

    ladder = next(a for a in browser.find_elements(By.CSS_SELECTOR, ".cells a")
                  if "ladder up to" in a.get_attribute("aria-label"))
    source = ladder.get_attribute("id")
    browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", ladder)
    ladder.click()
    landed = browser.execute_script(TOWN_LANDED)
    level = int(source.split("-")[0][1:])
    x, y = (int(part) for part in source.split("-")[1:])
    target = "l%d-%d-%d" % (level + 1, x, y)
    if landed[:2] != ["#" + target, target] or landed[3:] != [x, y] or \
            landed[2] == browser.execute_script(
                "return document.getElementById(arguments[0]).closest('li').id;", source):
        fail("%s: the ladder up at %s landed on %r" % (page, source, landed))


# Every element of the page whose right edge passes the window's, in a box
# that scrolls or not: its tag, its class and the start of its text.
PAST_THE_EDGE = """
const edge = document.documentElement.clientWidth;
return Array.from(document.querySelectorAll('body *')).filter(e => {
  const box = e.getBoundingClientRect();
  return box.width > 0 && box.right > edge + 0.5;
}).map(e => e.tagName + '.' + e.className + ' ' + (e.textContent || '').slice(0, 40));
"""


def check_people_index(browser, atlas, fail):
    """At a phone's width no cell or word of the people index reaches past
    the window's right edge, and its contents lead to a letter's first
    name."""
    from selenium.webdriver.common.by import By
    set_viewport(browser, 420)
    browser.get("file://" + os.path.join(atlas, "people.html"))
    past = browser.execute_script(PAST_THE_EDGE)
    if past:
        fail("people.html at 420 pixels: %d elements reach past the edge, such as %s" %
             (len(past), past[0]))
    letters = browser.find_elements(By.CSS_SELECTOR, ".contents a[href^='#letter-']")
    if not letters:
        fail("people.html has no contents by letter")
    else:
        target = letters[-1].get_attribute("href").split("#")[1]
        if not browser.find_elements(By.ID, target):
            fail("people.html: the letter %s leads nowhere" % target)
    set_viewport(browser, None)
# The element a link landed on, as the words of a person: the id of the
# script it begins or lies in, and that script's heading.
TALK_LANDED = """
const target = document.querySelector(':target');
if (!target) return [location.hash, '', ''];
const words = target.closest('.talk');
return [location.hash, words ? words.id : '', words ? words.querySelector('h3').textContent : ''];
"""


def check_words(browser, atlas, fail):
    """The first person of the first town's table with words: a click on
    their figure, and one on their name in the table, lands on their words;
    the switch hides the answers but not the keywords."""
    from selenium.webdriver.common.by import By
    page = "file://" + os.path.join(atlas, "moonglow.html")
    browser.get(page)
    link = browser.find_element(By.CSS_SELECTOR, ".people td a[href^='#talk-']")
    name, target = link.text, link.get_attribute("href").split("#")[1]
    for what in ("figure", "name"):
        browser.get(page)
        if what == "name":
            element = browser.find_element(By.CSS_SELECTOR, ".people td a[href='#%s']" % target)
        else:
            element = next((f for f in browser.find_elements(
                By.CSS_SELECTOR, ".town > .f[href='#%s']" % target) if f.is_displayed()), None)
        if element is None:
            fail("moonglow.html: no figure of %s leads to their words" % name)
            continue
        browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", element)
        element.click()
        landed = browser.execute_script(TALK_LANDED)
        if landed != ["#" + target, target, name]:
            fail("moonglow.html: a click on %s's %s lands on %r" % (name, what, landed))
    said = browser.find_element(By.CSS_SELECTOR, "#%s .said" % target)
    keyword = browser.find_element(By.CSS_SELECTOR, "#%s dt b" % target)
    toggle = browser.find_element(By.CSS_SELECTOR, "label[for=hide-answers]")
    browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", toggle)
    shown_before = said.is_displayed()
    toggle.click()
    if not shown_before or said.is_displayed() or not keyword.is_displayed():
        fail("moonglow.html: the switch leaves the answers %s and the keywords %s" %
             ("shown" if said.is_displayed() else "hidden",
              "shown" if keyword.is_displayed() else "hidden"))


def check_keywords(browser, atlas, fail):
    """The keyword page finds the made-up keyword "Shards" in the row of its
    four letters; one click on the first who answers it lands on their words."""
    from selenium.webdriver.common.by import By
    browser.get("file://" + os.path.join(atlas, "keywords.html"))
    if not browser.execute_script("return window.find('Shards');"):
        fail("keywords.html: a search finds no 'Shards'")
        return
    row = next((r for r in browser.find_elements(By.CSS_SELECTOR, ".keywords tr")
                if "Shards" in r.text), None)
    if row is None:
        fail("keywords.html: no row holds 'Shards'")
        return
    link = row.find_element(By.CSS_SELECTOR, "td a")
    name, href = link.text, link.get_attribute("href")
    browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", link)
    link.click()
    landed = browser.execute_script(TALK_LANDED)
    if file_of(browser.current_url)[0] != file_of(href)[0] or landed[2] != name or \
            landed[0] != "#" + file_of(href)[1] or "Shards" not in \
            browser.find_element(By.ID, landed[1]).text:
        fail("keywords.html: the answer to 'Shards' of %s leads to %s %r" %
             (name, browser.current_url, landed))


def check_page_sizes(atlas, fail):
    """Returns the largest place page's (size, name); none reaches 1 MB."""
    largest = (0, "")
    for name in pages_of(atlas):
        path = os.path.join(atlas, name)
        with open(path, encoding="utf-8") as f:
            if 'id="talk"' not in f.read():
                continue
        largest = max(largest, (os.path.getsize(path), name))
    if largest[0] >= 1000000 or largest[0] == 0:
        fail("the largest place page with words, %s, is %d bytes" % (largest[1], largest[0]))
    return largest


def check_stairs(browser, atlas, fail):
    """On the page of Ararat, which lies below: every stair that lands one
    cell aside links to that cell of the level above or below, and a click
    lands there; its edges lead back to the underworld."""
    import re
    from selenium.webdriver.common.by import By
    page = os.path.join(atlas, "ararat.html")
    browser.get("file://" + page)
    if "the party is back in the underworld" not in browser.page_source:
        fail("ararat.html does not say its edges lead to the underworld")
    stairs = [(a.get_attribute("id"), a.get_attribute("aria-label"))
              for a in browser.find_elements(By.CSS_SELECTOR, ".cells a")
              if "landing one cell aside" in a.get_attribute("aria-label")]
    if len(stairs) != 8:
        fail("ararat.html: %d stairs land aside, not 8" % len(stairs))
    for source, words in stairs:
        browser.get("file://" + page)
        level = int(source.split("-")[0][1:])
        found = re.search(r"stairs (up|down) to .*landing one cell aside at \((\d+), (\d+)\)",
                          words)
        if not found:
            fail("ararat.html: the stair at %s reads %r" % (source, words))
            continue
        far = level + (1 if found.group(1) == "up" else -1)
        x, y = int(found.group(2)), int(found.group(3))
        target = "l%d-%d-%d" % (far, x, y)
        link = browser.find_element(By.ID, source)
        browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", link)
        link.click()
        landed = browser.execute_script(TOWN_LANDED)
        if landed[:2] != ["#" + target, target] or landed[3:] != [x, y]:
            fail("ararat.html: the stair at %s landed on %r, not %s" % (source, landed, target))


def check_place_marks(browser, atlas, fail):
    """Moonglow's mark on Britannia opens Moonglow's page, whose link to
    Britannia lands on the mark; so do Ararat's mark and page on the
    underworld, where it lies."""
    from selenium.webdriver.common.by import By
    for world, place, title in (("britannia", "moonglow", "Moonglow"),
                                ("underworld", "ararat", "Ararat")):
        url, heading = click_mark(browser, os.path.join(atlas, world + ".html"), place)
        if file_of(url)[0] != os.path.join(atlas, place + ".html") or heading != title:
            fail("%s's mark on %s opened %s (%r)" % (title, world, url, heading))
            continue
        link = browser.find_element(By.CSS_SELECTOR, "a[href$='%s.html#%s']" % (world, place))
        browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", link)
        link.click()
        landed = browser.execute_script(LANDED)
        if file_of(browser.current_url)[0] != os.path.join(atlas, world + ".html") or \
                landed != ["#" + place, place, True]:
            fail("%s's page leads to %s %r" % (title, browser.current_url, landed))


# The element the page's fragment names, its section's id and its text.
SHOP_LANDED = """
const target = document.querySelector(':target');
if (!target) return [location.hash, '', ''];
const section = target.closest('section');
return [location.hash, section ? section.id : '', target.textContent];
"""


def check_goods(browser, atlas, fail):
    """The first good sold on the goods page: a click on its first shop
    opens that shop's line among the shops of its place's page, which names
    the shop and lists the good."""
    from selenium.webdriver.common.by import By
    browser.get("file://" + os.path.join(atlas, "goods.html"))
    row = next(r for r in browser.find_elements(By.CSS_SELECTOR, ".goods tr")
               if r.find_elements(By.CSS_SELECTOR, "td a"))
    good = row.find_elements(By.TAG_NAME, "td")[0].text
    link = row.find_element(By.CSS_SELECTOR, "td a")
    shop = link.text.rsplit(", ", 1)[0]
    href = link.get_attribute("href")
    browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", link)
    link.click()
    fragment, section, text = browser.execute_script(SHOP_LANDED)
    if browser.current_url != href or section != "shops" or not text.startswith(shop) or \
            good not in text:
        fail("the goods page's link of %s to %s opened %s, %r in %r" %
             (good, shop, browser.current_url, text[:80], section))


def main():
    if len(sys.argv) != 3:
        print("usage: atlas_browser_test.py SAMPLE-DATA VAULTATLAS")
        return 1
    browser_path, driver_path = find_browser()
    if browser_path is None or driver_path is None:
        if os.environ.get("CI"):
            print("FAILED: chromium or chromedriver is missing and CI is set")
            return 1
        print("SKIPPED: chromium or chromedriver is missing")
        return SKIPPED

    with tempfile.TemporaryDirectory() as root:
        atlas = build_atlas(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), root)
        browser = start_browser(browser_path, driver_path)
        try:
            walk = Walk(browser, atlas)
            pages = walk.run()
            expected, reached, heading = click_first_entrance(browser, atlas)
            if reached != expected or "room" not in heading:
                walk.fail("the entrance click landed on %s (%s), not %s" %
                          (reached, heading, expected))
            walk.failures += check_figure_names(browser, atlas)
            walk.failures += check_bestiary_links(browser, atlas)
            guide = build_guide_atlas(os.path.abspath(sys.argv[1]),
                                      os.path.abspath(sys.argv[2]), root)
            check_level_guide(browser, guide, walk.fail)
            check_captions(browser, guide, walk.fail)
            check_edge_numbers(browser, guide, 1200, walk.fail)
            check_bestiary_tiles(browser, atlas, walk.fail)
            check_width(browser, atlas, 1300, walk.fail)
            narrow = check_width(browser, atlas, 420, walk.fail)
            check_narrow_guide(browser, guide, 420, walk.fail)
            set_viewport(browser, None)
            check_world_marks(browser, guide, walk.fail)
            check_world_captions(browser, guide, walk.fail)
            check_ways_out(browser, guide, walk.fail)
            check_town(browser, atlas, walk.fail)
            check_words(browser, atlas, walk.fail)
            check_keywords(browser, atlas, walk.fail)
            largest = check_page_sizes(atlas, walk.fail)
            check_stairs(browser, atlas, walk.fail)
            check_place_marks(browser, guide, walk.fail)
            check_people_index(browser, atlas, walk.fail)
            check_goods(browser, atlas, walk.fail)
        finally:
            browser.quit()
    for failure in walk.failures:
        print("FAILED:", failure)
    if walk.failures:
        return 1
    print("%d pages walked, the entrance click reached %s; at 420 pixels the widest page, %s, "
          "is %d pixels wide where %d show; the largest place page, %s, is %d bytes" %
          (pages, os.path.basename(expected), narrow[2], narrow[0], narrow[1], largest[1],
           largest[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
