// Inventory tables and the kinds table.
#include "core/inventory/kinds.h"
#include "core/inventory/table.h"
#include "core/inventory/textrank.h"
#include "core/platform/text.h"
#include "support/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

using namespace tallyvane;

// 600 umlauts are 1200 bytes; the stored field keeps the first 500 characters, which are 1000
// bytes.
TEST(InventoryTable, CutsFieldsToTheirFirst500Characters) {
    std::string umlauts;
    for (int i = 0; i < 600; ++i) {
        umlauts += "ä";
    }
    const auto table = test::makeTable(RecordLayout::Document, {{umlauts, "kurz"}});
    EXPECT_EQ(table->rowCount(), 1u);
    EXPECT_EQ(platform::characterCount(table->value(0, 0)), 500u);
    EXPECT_EQ(table->value(0, 0).size(), 1000u);
    EXPECT_EQ(table->value(0, 1), "kurz");
    EXPECT_EQ(table->value(0, 2), ""); // not set: empty
    // 1004 bytes: 1000 for the cut field plus 4 for "kurz"; the unset third field adds nothing.
    EXPECT_EQ(table->textBytes(), 1004u);
}

// Fields are stored cut to 500 characters, yet wholeValue must still give the uncut text. This
// holds whether the text came through addText, a FieldRef shared by two rows, or plain strings
// passed to appendRow.
TEST(InventoryTable, CutTextsKeepTheirWholeText) {
    const std::string exact(500, 'e'); // as wide as a field: not cut
    // 505 characters, so storing it cuts off "-ende".
    const std::string longer = std::string(500, 'l') + "-ende";
    std::string umlauts;
    for (int i = 0; i < 501; ++i) {
        umlauts += "\xC3\xA4"; // 501 characters in 1002 bytes
    }
    InventoryTableBuilder builder(RecordLayout::Document);
    const FieldRef shared = builder.addText(longer); // one folder text for two rows
    // The third field is 501 umlauts, one character over the field width, cut to 500 characters in
    // 1000 bytes.
    builder.appendRow(std::array{builder.addText("a.pdf"), shared, builder.addText(umlauts)});
    builder.appendRow(std::array{builder.addText(exact), shared, builder.addText("")});
    // Plain strings go in without the caller making FieldRefs, and must keep their whole texts
    // too.
    builder.appendRow({"kurz", longer, exact});
    const auto table = builder.build();
    const struct {
        std::size_t row;
        std::size_t field;
        std::string whole;
    } cases[] = {
        {0, 0, "a.pdf"}, {0, 1, longer}, {0, 2, umlauts}, {1, 0, exact}, {1, 1, longer},
        {1, 2, ""},      {2, 0, "kurz"}, {2, 1, longer},  {2, 2, exact},
    };
    // For every cell the stored value must equal the first 500 characters of the whole text. A
    // short text is therefore stored as it is, and a long one is cut at a character boundary.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.field));
        EXPECT_EQ(table->wholeValue(c.row, c.field), c.whole);
        // The stored text stays cut.
        EXPECT_EQ(table->value(c.row, c.field), platform::firstCharacters(c.whole, 500));
    }
    // A builder that cut nothing: the stored texts are the whole ones.
    const auto plain = test::makeTable(RecordLayout::Document, {{exact, "kurz"}});
    EXPECT_EQ(plain->wholeValue(0, 0), exact);
    EXPECT_EQ(plain->wholeValue(0, 1), "kurz");
}

TEST(InventoryTable, UpperCasedColumnsAndSortRanks) {
    InventoryTableBuilder builder(RecordLayout::Model);
    const FieldRef shared = builder.addText("Resourcen/Güter");
    for (const char* name : {"b.3dm", "äpfel.3dm", "B.3dm", "b.3dm"}) {
        builder.appendRow(std::vector<FieldRef>{builder.addText(name), shared});
    }
    const auto table = builder.build();
    // build hands the rows over to the table, leaving the builder with none.
    EXPECT_EQ(builder.rowCount(), 0u); // handed out
    // The capitalised copy also maps non-ASCII letters, here ä to Ä and ü to Ü.
    EXPECT_EQ(table->upperValue(1, 0), "ÄPFEL.3DM");
    EXPECT_EQ(table->upperValue(3, 1), "RESOURCEN/GÜTER");
    EXPECT_EQ(table->value(3, 1), "Resourcen/Güter"); // the stored value is unchanged
    // Ranks follow the byte order of the stored names. "B.3dm" sorts before "b.3dm", which sorts
    // before "äpfel.3dm", whose first byte is above 0x7F. Ranks are dense, 0 to 2, and both b.3dm
    // rows share rank 1.
    EXPECT_EQ(table->sortRanks(0), (std::vector<std::uint32_t>{1, 2, 0, 1}));
    // All four rows point at the one shared folder text, so every rank is 0.
    EXPECT_EQ(table->sortRanks(1), (std::vector<std::uint32_t>{0, 0, 0, 0}));
    // The shared 16-byte folder text counts once per row, 4 × 16. The names add 5 + 10 + 5 + 5,
    // with ä taking two bytes and the repeated "b.3dm" counted again.
    EXPECT_EQ(table->textBytes(), 4 * 16 + 5 + 10 + 5 + 5u);
}

// The growable arrays behind a table keep their values through every kind of step: within
// the heap, from the heap into a mapping of its own and back, and within a mapping.
TEST(GrowBuffer, KeepsItsValuesThroughEveryResize) {
    GrowBuffer<std::uint32_t> values;
    std::uint32_t next = 0;
    // Entry i always holds i times a fixed multiplier, wrapped to 32 bits, so intact() can
    // recompute every expected value from its index alone.
    const auto fillTo = [&](std::size_t count) {
        while (values.size() < count) {
            values.push_back(next * 2654435761u);
            ++next;
        }
    };
    // A lost, repeated or shifted element shows up as a mismatch at its index.
    const auto intact = [&] {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] != static_cast<std::uint32_t>(i) * 2654435761u) {
                return false;
            }
        }
        return true;
    };
    // 4-byte values: 65,536 of them fill the smallest mapped block.
    for (const std::size_t count : {std::size_t{10}, std::size_t{65535}, std::size_t{65537},
                                    std::size_t{1} << 20, std::size_t{3} << 20}) {
        // The counts sit just below and just above the 65,536-element block, then at 1 Mi and 3 Mi
        // elements; after each step every value is checked.
        fillTo(count);
        EXPECT_EQ(values.size(), count);
        EXPECT_TRUE(intact()) << count;
    }
    values.shrinkToFit();
    // After shrinkToFit, capacity must equal size exactly, here 3 << 20.
    EXPECT_EQ(values.capacity(), values.size());
    EXPECT_TRUE(intact());

    GrowBuffer<std::uint32_t> moved(std::move(values));
    // The moved-from buffer is expected to be left empty.
    EXPECT_EQ(values.size(), 0u);
    EXPECT_EQ(moved.size(), std::size_t{3} << 20);
    // The span points into moved's own storage while the append may grow it. The new last element
    // must still equal element 4, the fifth value of the source span.
    moved.append(std::span<const std::uint32_t>(moved.data(), 5)); // from itself: no alias
    EXPECT_EQ(moved[moved.size() - 1], moved[4]);

    // From a mapping back into the heap and out again.
    GrowBuffer<char> text;
    // 400 KiB is reserved, then shrinkToFit keeps only the 3 bytes in use. The 300 KiB append
    // grows the buffer again, and the text must read "abc" followed by every x.
    text.reserve(400 * 1024);
    text.append(std::span<const char>("abc", 3));
    text.shrinkToFit();
    EXPECT_EQ(textOf(text), "abc");
    const std::string big(300 * 1024, 'x');
    text.append(std::span<const char>(big.data(), big.size()));
    EXPECT_EQ(textOf(text), "abc" + big);
    // release must leave the buffer empty.
    text.release();
    EXPECT_TRUE(text.empty());
}

TEST(InventoryTable, FieldNamesOfBothLayouts) {
    using V = std::vector<std::string_view>;
    const auto model = fieldNames(RecordLayout::Model);
    const auto document = fieldNames(RecordLayout::Document);
    EXPECT_EQ(V(model.begin(), model.end()), (V{"Modelname", "Path", "Directory", "Link"}));
    EXPECT_EQ(V(document.begin(), document.end()), (V{"Docname", "Directory", "Link"}));
    // Names match whatever their letter case: "DIRECTORY" gives 2. A name the layout lacks gives
    // -1, and the Document layout has no Path field.
    EXPECT_EQ(fieldIndex(RecordLayout::Model, "DIRECTORY"), 2);
    EXPECT_EQ(fieldIndex(RecordLayout::Document, "Path"), -1);
}

// For each kind, the test checks its letter, command-line name, layout, file masks and first SQL
// statement. Every statement reads table Models and sorts by the layout's first field name. Only
// Model-layout kinds scan resource folders.
TEST(InventoryKinds, LettersPagesLayoutsMasksAndStatements) {
    const struct {
        InventoryKind kind;
        char letter;
        RecordLayout layout;
        const char* cliName;
        std::vector<std::string_view> masks;
        const char* statement;
    } cases[] = {
        {InventoryKind::Models,
         'M',
         RecordLayout::Model,
         "models",
         {"*.3dm"},
         "SELECT * FROM Models ORDER BY Modelname"},
        {InventoryKind::Textures,
         'T',
         RecordLayout::Model,
         "textures",
         {"*.dds", "*.png", "*.tga", "*.bmp"},
         "SELECT * FROM Models ORDER BY Modelname"},
        {InventoryKind::Documents,
         'D',
         RecordLayout::Document,
         "docs",
         {"*.pdf"},
         "SELECT * FROM Models ORDER BY Docname"},
        {InventoryKind::Scripts,
         'L',
         RecordLayout::Document,
         "scripts",
         {"*.lua"},
         "SELECT * FROM Models ORDER BY Docname"},
        {InventoryKind::Gbs,
         'G',
         RecordLayout::Document,
         "gbs",
         {"*.gbs"},
         "SELECT * FROM Models ORDER BY Docname"},
    };
    for (const auto& c : cases) {
        const KindInfo& info = kindInfo(c.kind);
        EXPECT_EQ(info.letter, c.letter);
        EXPECT_EQ(kindFromCliName(c.cliName), c.kind);
        EXPECT_EQ(info.layout, c.layout);
        EXPECT_EQ(std::vector<std::string_view>(info.masks.begin(), info.masks.end()), c.masks);
        EXPECT_EQ(info.initialStatement, c.statement);
        EXPECT_EQ(info.scansResourceFolders, c.layout == RecordLayout::Model);
    }
    // Command-line names are matched by exact case, so "Models" with a capital gives no kind.
    EXPECT_EQ(kindFromCliName("Models"), std::nullopt);
}

// Ranks are dense positions among the distinct texts in byte order: "" 0, "B" 1, "Zug" 2, "b" 3,
// "ba" 4, "äpfel" 5, with both "b" sharing 3.
TEST(TextRanks, FollowByteOrderWithEqualTextsSharingARank) {
    EXPECT_EQ(rankTexts({"b", "", "äpfel", "B", "b", "ba", "Zug"}),
              (std::vector<std::uint32_t>{3, 0, 5, 1, 3, 4, 2}));
    // Many texts with long shared prefixes, against a plain sort.
    std::mt19937 rng(11);
    // The empty piece lets a draw add nothing. std::sort on string_view compares bytes as
    // unsigned, so "\xFF" sorts after every other byte here.
    const std::string alphabet[] = {"a", "b", "Ä", "_", "\xFF", ""};
    std::vector<std::string> owned(3000);
    for (auto& text : owned) {
        text = "Resourcen/Immobilien/";
        const std::size_t n = rng() % 6;
        for (std::size_t i = 0; i < n; ++i) {
            text += alphabet[rng() % 6];
        }
    }
    // The reference ranking sorts a copy and drops duplicates; a text's expected rank is then its
    // index in that list, found with lower_bound.
    const auto expectRanksOfPlainSort = [](const std::vector<std::string>& owned,
                                           unsigned threads) {
        std::vector<std::string_view> texts(owned.begin(), owned.end());
        std::vector<std::string_view> sorted = texts;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        const auto ranks = rankTexts(texts, threads);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto expected =
                std::lower_bound(sorted.begin(), sorted.end(), texts[i]) - sorted.begin();
            // ASSERT leaves the lambda at the first wrong rank, so one error does not print a line
            // for every text.
            ASSERT_EQ(ranks[i], static_cast<std::uint32_t>(expected))
                << texts[i] << ", " << threads << " threads";
        }
    };
    expectRanksOfPlainSort(owned, 1);
    // Texts compared eight bytes at a time: those that differ only in zero bytes at their
    // end, or end inside or at the end of a block of eight, and shared prefixes of any
    // length; enough of them for the parts to be sorted side by side.
    const std::string zeros(12, '\0');
    // Hand-picked texts: "ab" with one or seven zero bytes after it, a lone zero byte, the empty
    // text, and "abcdefgh" alone and followed by twelve zero bytes.
    std::vector<std::string> more = {
        "ab",       zeros.substr(0, 1), "", "ab" + zeros.substr(0, 1), "ab" + zeros.substr(0, 7),
        "abcdefgh", "abcdefgh" + zeros};
    // 50000 texts of 0 to 19 bytes, each byte drawn from five values that include zero and 0xFF,
    // so many texts share prefixes or are equal.
    for (int i = 0; i < 50000; ++i) {
        std::string text(rng() % 20, 'x');
        for (char& c : text) {
            c = "\0\x01xy\xFF"[rng() % 5];
        }
        more.push_back(std::move(text));
    }
    // The same texts are ranked with 1, 2 and 4 threads, and each run must match the one reference
    // ranking.
    for (const unsigned threads : {1u, 2u, 4u}) {
        expectRanksOfPlainSort(more, threads);
    }
}
