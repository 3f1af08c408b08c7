"""Fills the AppStream metadata from the translations and the changelog.

The template leaves empty what is written here: <name>, <summary>,
<description>, <keywords> and the screenshots' <caption> get their text in
English, then in every other language (xml:lang); <languages> lists each
language with its share translated; <releases> gets every release of the
changelog with its notes. The newest release must be the project's version.
Each screenshot's image names its committed file; it is served at the
address a packager gives (files_url) followed by that path, and with no
address there is no screenshot: nothing serves it, and a software centre
would show it broken.
"""

import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The elements holding one text each, by the role of their text.
SINGLE = {"name": "Name", "summary": "summary", "caption": "caption"}


def translated_siblings(parent, empty, role, texts, make):
    """Replaces the empty element with one made by make(text) in the default
    language, followed by one per other language."""
    index = list(parent).index(empty)
    parent.remove(empty)
    elements = [make(texts.default(role))]
    for language, text in texts.translated(role):
        element = make(text)
        element.set(XML_LANG, language)
        elements.append(element)
    for offset, element in enumerate(elements):
        parent.insert(index + offset, element)


def text_element(tag):
    def make(text):
        element = ET.Element(tag)
        element.text = text
        return element
    return make


def fill_description(description, texts):
    for role in (role for role in texts.roles if role.startswith("description")):
        placeholder = ET.SubElement(description, "p")
        translated_siblings(description, placeholder, role, texts, text_element("p"))


def fill_keywords(keywords, texts):
    for language, text in [(None, texts.default("Keywords")), *texts.translated("Keywords")]:
        for word in filter(None, (word.strip() for word in text.split(";"))):
            keyword = ET.SubElement(keywords, "keyword")
            keyword.text = word
            if language:
                keyword.set(XML_LANG, language)


def fill_languages(languages, texts):
    for language in sorted(texts.finished):
        lang = ET.SubElement(languages, "lang", percentage=str(texts.finished[language]))
        lang.text = language


def fill_releases(element, releases, version):
    if not releases or releases[0].version != version:
        newest = releases[0].version if releases else "none"
        raise SystemExit(f"dist/changelog's newest release is {newest}, the project's version {version}")
    for release in releases:
        entry = ET.SubElement(element, "release", version=release.version, date=release.date,
                              urgency=release.urgency)
        description = ET.SubElement(entry, "description")
        if len(release.changes) == 1:
            ET.SubElement(description, "p").text = release.changes[0]
        else:
            items = ET.SubElement(description, "ul")
            for change in release.changes:
                ET.SubElement(items, "li").text = change


def place_screenshots(root, files_url):
    screenshots = root.find("screenshots")
    if screenshots is None:
        return
    if not files_url:
        root.remove(screenshots)
        return
    for image in screenshots.iter("image"):
        image.text = f"{files_url.rstrip('/')}/{image.text.strip()}"


def fill(template, texts, releases, version, files_url=""):
    root = ET.fromstring(template)
    place_screenshots(root, files_url)
    parents = {child: parent for parent in root.iter() for child in parent}
    for element in list(root.iter()):
        if len(element) or (element.text or "").strip():
            continue
        if element.tag in SINGLE:
            translated_siblings(parents[element], element, SINGLE[element.tag], texts, text_element(element.tag))
        elif element.tag == "description" and element in parents and parents[element] is root:
            fill_description(element, texts)
        elif element.tag == "keywords":
            fill_keywords(element, texts)
        elif element.tag == "languages":
            fill_languages(element, texts)
        elif element.tag == "releases":
            fill_releases(element, releases, version)
    ET.indent(root, "  ")
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"
