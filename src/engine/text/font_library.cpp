/*
 * Keeps a private Fontconfig set for the game's text and gives it to a Pango font map. Families
 * are looked for in that set first, and only when missing are their files found through the
 * machine's own configuration and added. Separately, names such as "body" stand for ordered family
 * lists, which ResolveFamilies turns into the comma-separated form Pango reads. Adding a file or
 * changing a list raises the revision, by which a user can tell that earlier results are out of
 * date.
 */
#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>
#include <set>

#include "engine/platform/log.h"

namespace engine {
namespace {

const std::vector<std::string> kScriptFallbacks{"Noto Sans Arabic", "Noto Sans Thai", "WenQuanYi Micro Hei"};

// The private set reads no configuration files, so it lacks the usual rules that slant or
// embolden a face when a family has no italic or bold of its own (Comfortaa has no italic,
// WenQuanYi no bold). These are ours.
constexpr const char* kSyntheticStyles = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

// The script families go last, so they serve only characters that the earlier ones lack. {"Noto
// Sans"} becomes Noto Sans, Noto Sans Arabic, Noto Sans Thai, WenQuanYi Micro Hei.
std::vector<std::string> WithScripts(std::vector<std::string> families) {
    families.insert(families.end(), kScriptFallbacks.begin(), kScriptFallbacks.end());
    return families;
}

bool SameFamily(std::string_view a, std::string_view b) {
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(std::string(a).c_str()),
                              reinterpret_cast<const FcChar8*>(std::string(b).c_str())) == 0;
}

// Every file of `family` known to `config`.
std::vector<std::string> ListFiles(FcConfig* config, std::string_view family) {
    std::vector<std::string> files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* set = FcFontList(config, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            // The string belongs to the set, so it is copied before the set is destroyed.
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.emplace_back(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

}  // namespace

struct FontLibrary::Impl {
    FcConfig* config = nullptr;
    FcConfig* system = nullptr;  // the machine's own set, only to find files in
    PangoFontMap* fontMap = nullptr;
    std::set<std::string> files;
    std::map<std::string, std::vector<std::string>, std::less<>> names;
    uint64_t revision = 1;

    // Loaded on first need, since scanning the machine's fonts is slow, and then kept until the
    // library is destroyed.
    FcConfig* System() {
        if (!system) system = FcInitLoadConfigAndFonts();
        return system;
    }

    // A path already in the set counts as success without adding its faces twice or raising the
    // revision.
    bool AddFile(const std::string& path) {
        if (files.count(path)) return true;
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) return false;
        files.insert(path);
        Changed();
        return true;
    }

    // Pango caches fonts and lookups made from the configuration, so it has to be told after each
    // change. While the constructor is still loading families there is no map yet, and only the
    // revision moves.
    void Changed() {
        ++revision;
        if (fontMap) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap));
    }
};

std::vector<std::string> FontLibrary::StandardFamilies() { return WithScripts({"Comfortaa", "Noto Sans"}); }

FontLibrary::FontLibrary(const std::vector<std::string>& families) : impl_(std::make_unique<Impl>()) {
    impl_->config = FcConfigCreate();
    // Zero turns off Fontconfig's periodic check for changed font files.
    FcConfigSetRescanInterval(impl_->config, 0);
    if (!FcConfigParseAndLoadFromMemory(impl_->config, reinterpret_cast<const FcChar8*>(kSyntheticStyles),
                                        FcTrue))
        Log::Warn("Fonts: the rules for slanted and emboldened faces did not load");
    for (const auto& family : families) LoadFamily(family);
    if (impl_->files.empty()) {
        // Nothing the game asked for is installed: any font beats empty labels.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
        // Matching, unlike listing, gives the nearest font there is. The file found becomes the
        // only one in the private set, so although no family the game names is present, the
        // "sans-serif" that ResolveFamilies then returns leads to it.
        FcConfigSubstitute(impl_->System(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        if (FcPattern* match = FcFontMatch(impl_->System(), pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                Problems::Report(fmt::format("Fonts: none of the game's fonts is installed; using {}",
                                             reinterpret_cast<const char*>(file)));
                // The path belongs to the match and has to be used before the match is destroyed.
                impl_->AddFile(reinterpret_cast<const char*>(file));
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        if (impl_->files.empty()) Problems::Report("Fonts: no font at all is installed; text stays empty");
    }

    PangoFontMap* map = pango_cairo_font_map_new();
    if (PANGO_IS_FC_FONT_MAP(map)) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), impl_->config);
    } else {
        Log::Error("Fonts: Pango's font map does not use Fontconfig; the private font set is ignored");
    }
    impl_->fontMap = map;

    // Named without loading: a library made with fewer families keeps to them.
    impl_->names["display"] = WithScripts({"Comfortaa", "Noto Sans"});
    impl_->names["body"] = WithScripts({"Noto Sans"});
}

FontLibrary::~FontLibrary() {
    if (impl_->fontMap) {
        // Pango's font map keeps its configuration when it is finalised; handing it back first
        // lets the configuration and every font pattern in it go.
        if (PANGO_IS_FC_FONT_MAP(impl_->fontMap))
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(impl_->fontMap), nullptr);
        g_object_unref(impl_->fontMap);
    }
    FcConfigDestroy(impl_->config);
    if (impl_->system) FcConfigDestroy(impl_->system);
}

// Adds the family's files from the machine's set, whatever their weight or slant. A family already
// in the private set returns at once, without loading the system configuration.
bool FontLibrary::LoadFamily(std::string_view family) {
    if (HasFamily(family)) return true;
    bool added = false;
    // AddFile stands on the left so that it runs for each file; the other way round, the first
    // success would skip the rest.
    for (const auto& file : ListFiles(impl_->System(), family)) added = impl_->AddFile(file) || added;
    if (!added || !HasFamily(family)) {
        Problems::Report(fmt::format(
            "Fonts: family '{}' is not installed; text asking for it uses the next family in its list",
            family));
        return false;
    }
    return true;
}

bool FontLibrary::AddFontFile(const std::string& path, std::string* error) {
    if (impl_->AddFile(path)) return true;
    const std::string text = fmt::format("Fonts: cannot read font file '{}'", path);
    Problems::Report(text);
    if (error) *error = text;
    return false;
}

// Asks about real families in the private set only. A list name such as "body" gives false unless
// a loaded font has that family name.
bool FontLibrary::HasFamily(std::string_view family) const {
    return !family.empty() && !ListFiles(impl_->config, family).empty();
}

// Fontconfig returns its nearest font even when the family is absent, so the result counts only if
// one of its family names, of which a font may have several, equals the one asked for. Weight and
// slant are not checked: asking for italic Comfortaa, which has none, gives an upright file.
std::optional<std::string> FontLibrary::FindFontFile(std::string_view family, bool bold, bool italic) const {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(impl_->config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::optional<std::string> found;
    FcResult result;
    if (FcPattern* match = FcFontMatch(impl_->config, pattern, &result)) {
        FcChar8* name = nullptr;
        bool sameFamily = false;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            sameFamily = sameFamily || SameFamily(reinterpret_cast<const char*>(name), family);
        FcChar8* file = nullptr;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

// Replaces any earlier list of that name. Families that fail to load stay in the list, and
// ResolveFamilies skips them. The revision rises even when no file was added, because the same
// name may now resolve differently.
void FontLibrary::SetFamilyFallbacks(std::string name, std::vector<std::string> families) {
    for (const auto& family : families) LoadFamily(family);
    impl_->names[std::move(name)] = std::move(families);
    ++impl_->revision;
}

std::vector<std::string> FontLibrary::FamilyFallbacks(std::string_view name) const {
    const auto it = impl_->names.find(name);
    return it == impl_->names.end() ? std::vector<std::string>{} : it->second;
}

// List names win over font families. A plain family gets the "body" list behind it: with only
// Comfortaa and Noto Sans loaded, "Comfortaa" gives "Comfortaa,Noto Sans". An unknown name is
// reported and gets the "body" list alone.
std::string FontLibrary::ResolveFamilies(std::string_view name) const {
    std::vector<std::string> families;
    if (const auto it = impl_->names.find(name); it != impl_->names.end()) {
        families = it->second;
    } else {
        if (HasFamily(name)) {
            families.emplace_back(name);
        } else {
            Problems::Report(
                fmt::format("Fonts: '{}' is neither a font name nor a loaded family; using body", name));
        }
        for (const auto& family : FamilyFallbacks("body")) families.push_back(family);
    }
    std::string list;
    std::set<std::string> seen;
    for (const auto& family : families) {
        // Asking for "Noto Sans" directly brings it in again through "body"; the first place is
        // kept.
        if (!seen.insert(family).second) continue;
        if (!HasFamily(family)) {
            Problems::Report(fmt::format("Fonts: family '{}' for '{}' is not loaded; skipped", family, name));
            continue;
        }
        if (!list.empty()) list += ',';
        list += family;
    }
    // With no listed family loaded, the generic name lets Fontconfig choose from whatever the
    // private set holds.
    return list.empty() ? "sans-serif" : list;
}

uint64_t FontLibrary::Revision() const { return impl_->revision; }

// A borrowed pointer: the destructor drops the library's reference, so a user that outlives the
// library needs its own.
_PangoFontMap* FontLibrary::FontMap() const { return impl_->fontMap; }

}  // namespace engine
