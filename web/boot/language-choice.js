// The page's language, chosen as the desktop's language/Language.cpp chooses it,
// by hand, since the oldest browsers have no Intl.Locale. One of the page's
// first script's parts (web/boot/), put into the page before the one that
// calls it (page-language.js), and written as the oldest browsers read it
// (ECMAScript 5).
//
// chooseLanguage(tags, codes): for the browser's languages (BCP 47 tags,
// most preferred first) and the codes of the translations the page has
// (named as Qt names locales: "es", "pt_BR", "zh_CN"), the code of the
// language the page speaks: "ja", the game's own, or a translation's. The
// first tag that is Japanese or has a translation wins, else English. A tag
// takes, of the translations in its language and script, the one named for
// it exactly (pt_BR for pt-BR), else the one for its language alone (es for
// es-MX), else the first of its language (pt_BR for pt-PT). The script tells
// the two Chinese apart: zh_CN, Simplified, serves zh, zh-CN, zh-SG and
// zh-Hans-*, and never zh-TW, zh-HK, zh-MO or zh-Hant-*.
function chooseLanguage(tags, codes) {
  // A tag's language, script and territory. Chinese's script follows from
  // its territory where the tag names none, and its territory from its
  // script, as Qt's likely subtags have them; another language's script
  // counts only where the tag names one.
  function parse(tag) {
    var parts = String(tag).split(/[-_]/);
    var parsed = { language: parts[0].toLowerCase(), script: '', territory: '' };
    if (!/^[a-z]{2,3}$/.test(parsed.language)) return null;
    for (var i = 1; i < parts.length; i += 1) {
      if (/^[A-Za-z]{4}$/.test(parts[i]) && !parsed.script && !parsed.territory) {
        parsed.script = parts[i].charAt(0).toUpperCase() + parts[i].slice(1).toLowerCase();
      } else if (/^([A-Za-z]{2}|[0-9]{3})$/.test(parts[i]) && !parsed.territory) {
        parsed.territory = parts[i].toUpperCase();
      }
    }
    if (parsed.language === 'zh') {
      if (!parsed.script) parsed.script = /^(TW|HK|MO)$/.test(parsed.territory) ? 'Hant' : 'Hans';
      if (!parsed.territory) parsed.territory = parsed.script === 'Hant' ? 'TW' : 'CN';
    }
    return parsed;
  }

  function sameScript(a, b) {
    return !a.script || !b.script || a.script === b.script;
  }

  function translationFor(tag) {
    var ofItsLanguage = [];
    for (var i = 0; i < codes.length; i += 1) {
      var served = parse(codes[i]);
      if (served && served.language === tag.language && sameScript(served, tag)) ofItsLanguage.push(codes[i]);
    }
    ofItsLanguage.sort();
    var named = [tag.language + '_' + tag.territory, tag.language];
    for (var j = 0; j < named.length; j += 1) {
      if (ofItsLanguage.indexOf(named[j]) >= 0) return named[j];
    }
    return ofItsLanguage[0];
  }

  for (var i = 0; i < tags.length; i += 1) {
    var tag = parse(tags[i]);
    if (!tag) continue;
    if (tag.language === 'ja') return 'ja';
    var code = translationFor(tag);
    if (code) return code;
  }
  return codes.indexOf('en') >= 0 ? 'en' : 'ja';
}
