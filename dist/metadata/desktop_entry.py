"""Fills a desktop entry's texts in every language.

Each key of KEYS that the template leaves empty (`Name=`) gets its English
text, followed by the key in every other language (`Name[ja]=`, ...). The
template's comments, which speak of the template, are left out.
"""

KEYS = {"Name": "Name", "GenericName": "GenericName", "Comment": "summary", "Keywords": "Keywords"}


def value(key, text):
    # A list (Keywords) ends with its separator.
    if key == "Keywords" and not text.endswith(";"):
        text += ";"
    if "\n" in text:
        raise SystemExit(f"{key}: a desktop entry's text is one line: {text!r}")
    return text.replace("\\", "\\\\")


def fill(template, texts):
    lines = []
    for line in template.splitlines():
        if line.startswith("#"):
            continue
        key = line[:-1] if line.endswith("=") else None
        if key not in KEYS:
            lines.append(line)
            continue
        role = KEYS[key]
        lines.append(f"{key}={value(key, texts.default(role))}")
        lines.extend(f"{key}[{language}]={value(key, text)}" for language, text in texts.translated(role))
    return "\n".join(lines) + "\n"
