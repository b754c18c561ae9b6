// Inventory tables and the kinds table.
#include "inventory/kinds.h"
#include "inventory/table.h"
#include "platform/text.h"
#include "support/tables.h"

#include <gtest/gtest.h>

using namespace tallyvane;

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
    EXPECT_EQ(table->textBytes(), 1004u);
}

TEST(InventoryTable, UpperCasedColumnsAndSortRanks) {
    InventoryTableBuilder builder(RecordLayout::Model);
    const FieldRef shared = builder.addText("Resourcen/Güter");
    for (const char* name : {"b.3dm", "äpfel.3dm", "B.3dm", "b.3dm"}) {
        builder.appendRow(std::vector<FieldRef>{builder.addText(name), shared});
    }
    const auto table = builder.build();
    EXPECT_EQ(builder.rowCount(), 0u); // handed out
    EXPECT_EQ(table->upperValue(1, 0), "ÄPFEL.3DM");
    EXPECT_EQ(table->upperValue(3, 1), "RESOURCEN/GÜTER");
    EXPECT_EQ(table->value(3, 1), "Resourcen/Güter"); // the stored value is unchanged
    EXPECT_EQ(table->sortRanks(0), (std::vector<std::uint32_t>{1, 2, 0, 1}));
    EXPECT_EQ(table->sortRanks(1), (std::vector<std::uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(table->textBytes(), 4 * 16 + 5 + 10 + 5 + 5u);
}

TEST(InventoryTable, FieldNamesOfBothLayouts) {
    using V = std::vector<std::string_view>;
    const auto model = fieldNames(RecordLayout::Model);
    const auto document = fieldNames(RecordLayout::Document);
    EXPECT_EQ(V(model.begin(), model.end()), (V{"Modelname", "Path", "Directory", "Link"}));
    EXPECT_EQ(V(document.begin(), document.end()), (V{"Docname", "Directory", "Link"}));
    EXPECT_EQ(fieldIndex(RecordLayout::Model, "DIRECTORY"), 2);
    EXPECT_EQ(fieldIndex(RecordLayout::Document, "Path"), -1);
}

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
    int page = 0;
    for (const auto& c : cases) {
        const KindInfo& info = kindInfo(c.kind);
        EXPECT_EQ(info.letter, c.letter);
        EXPECT_EQ(info.pageIndex, page);
        EXPECT_EQ(kindFromPage(page), c.kind);
        EXPECT_EQ(kindFromCliName(c.cliName), c.kind);
        EXPECT_EQ(info.layout, c.layout);
        EXPECT_EQ(std::vector<std::string_view>(info.masks.begin(), info.masks.end()), c.masks);
        EXPECT_EQ(info.initialStatement, c.statement);
        EXPECT_EQ(info.scansResourceFolders, c.layout == RecordLayout::Model);
        ++page;
    }
    EXPECT_EQ(kindFromPage(5), std::nullopt);
    EXPECT_EQ(kindFromCliName("Models"), std::nullopt);
}
