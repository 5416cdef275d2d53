#pragma once
// The fonts text may use: a private font configuration holding only the families the game chooses,
// so a player's own fonts never change how labels look. Families are located by a font query and
// their files added to the private set; a missing family is reported and text falls back to the
// next family of its list (and, for characters no listed family has, to any loaded font).
//
// Names group families into fallback lists: "display" (Comfortaa for Latin, Cyrillic and Greek
// headings), "body" (Noto Sans), both followed by Noto Sans Arabic, Noto Sans Thai and WenQuanYi Micro
// Hei. Per-language lists are added with SetFamilyFallbacks. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _PangoFontMap;

namespace engine {

class FontLibrary {
public:
    /// Every family the standard names use.
    static std::vector<std::string> StandardFamilies();

    /// Loads `families` (the standard ones by default) and names "display" and "body".
    explicit FontLibrary(const std::vector<std::string>& families = StandardFamilies());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Finds the family's files (all its styles) and adds them; false, with a problem report, when
    /// it is not installed.
    bool LoadFamily(std::string_view family);
    /// Adds one font file (for fonts shipped with the game); false and `error` when unreadable.
    bool AddFontFile(const std::string& path, std::string* error = nullptr);
    bool HasFamily(std::string_view family) const;
    /// The file the private set would use for the family in that style, if the family is loaded.
    std::optional<std::string> FindFontFile(std::string_view family, bool bold = false,
                                            bool italic = false) const;

    /// Makes `name` stand for `families`, tried in order; families not yet loaded are loaded.
    void SetFamilyFallbacks(std::string name, std::vector<std::string> families);
    /// The families `name` stands for (empty when it is not a name).
    std::vector<std::string> FamilyFallbacks(std::string_view name) const;
    /// The loaded families to ask for, in order, as a comma list. A name resolves to its list; a
    /// loaded family to itself followed by "body"; anything else is reported and resolves to "body".
    std::string ResolveFamilies(std::string_view name) const;

    /// Moves on whenever fonts or names change; layouts made before may differ now.
    uint64_t Revision() const;

    /// Pango's font map over the private set, for the text module's own layout code.
    _PangoFontMap* FontMap() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
