/*
 * Checks how files are found, limited in size and parsed, with folders and documents made on the
 * spot. The data folder is global state that a test sets before it reads. Refusals show up in
 * three places that have to agree: the empty result, the log lines and what refusalOf remembers.
 * The parser tests feed in damaged and very deep documents beside good ones, since a null value or
 * false is the answer expected there.
 */
#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"
#include "tessel/files/PropertyList.h"
#include "tessel/files/SaxParser.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(FileSystem, ReadsWholeFilesOfThePackAndNothingOutsideIt) {
    const support::TempFolder folder;
    support::writeFile(folder.path() / "secret", "key");
    // The s suffix keeps all four bytes; a plain literal would end at the NUL. Reading it back
    // shows that neither NULs nor line ends are changed.
    support::writeFile(folder.path() / "pack/a/text", "x\0\r\n"s);
    tessel::FileSystem::setDataFolder(folder.path() / "pack");
    auto& files = tessel::FileSystem::instance();

    EXPECT_EQ(files.getStringFromFile("a/../a/text"), "x\0\r\n"s);
    // Both secret paths lead to a file that exists, but outside the pack; "a" exists too, but is a
    // folder.
    for (const char* path : {"../secret", "a/../../secret", "a", "", "none"}) {
        EXPECT_FALSE(files.isFileExist(path)) << path;
        EXPECT_TRUE(files.getDataFromFile(path).empty()) << path;
    }
    EXPECT_TRUE(tessel::missingNames().contains("file none"));
}

// A file is refused from its size before a byte is read, so that one of any size costs nothing to refuse; a sparse
// file makes the size without the disk space.
TEST(FileSystem, RefusesAFileOverItsLimitFromItsSizeInOneLine) {
    using tessel::FileSystem;
    const support::TempFolder folder;
    FileSystem::setDataFolder(folder.path());
    auto& files = FileSystem::instance();
    support::LogLines log;
    support::writeFile(folder.path() / "ten", "0123456789");
    // The limit itself is allowed: 10 bytes pass a limit of 10 and fail one of 9.
    EXPECT_EQ(files.getStringFromFile("ten", 10), "0123456789");
    EXPECT_TRUE(files.getDataFromFile("ten", 9).empty());
    EXPECT_EQ(log.take(), std::vector<std::string>{"ten has 10 bytes, over the limit of 9, and is refused"});

    support::writeFile(folder.path() / "sparse", "");
    // One byte over the limit, then a size too large for a signed 32-bit integer and one too large
    // for any 32-bit integer.
    for (const std::uintmax_t size : {FileSystem::MAX_FILE_BYTES + 1, std::uintmax_t{2} << 30, 30'000'000'000u}) {
        std::filesystem::resize_file(folder.path() / "sparse", size);
        EXPECT_TRUE(files.getStringFromFile("sparse").empty());
        EXPECT_TRUE(files.getDataFromFile("sparse").empty());
        const std::string line =
            "sparse has " + std::to_string(size) + " bytes, over the limit of 67108864, and is refused";
        // One line for each of the two reads, so a repeated refusal is logged again.
        EXPECT_EQ(log.take(), (std::vector{line, line}));
        EXPECT_EQ(FileSystem::refusalOf("sparse"), line);
    }
    EXPECT_FALSE(tessel::missingNames().contains("file sparse")) << "it is there, only too large";
    // Setting the folder forgets the refusals, even when it is the same folder.
    FileSystem::setDataFolder(folder.path());
    EXPECT_EQ(FileSystem::refusalOf("sparse"), "") << "another pack may have it whole";
}

TEST(PropertyList, ReadsEveryTypeAndRefusesEveryCut) {
    const std::string xml = R"(<?xml version="1.0"?><plist><dict><key>n</key><integer>-3</integer>
        <key>list</key><array><real>1.5</real><true/><string>a&amp;b</string><dict/></array>
        <key>frame</key><string>{{1,2},{30, -4.5}}</string></dict></plist>)";
    const tessel::Value root = tessel::parsePropertyList(xml);
    EXPECT_EQ(root["n"].asString(), "-3");
    const auto& list = root["list"].asVector();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[0].asFloat() == 1.5f && list[1].asBool() && list[2].asString() == "a&b" && list[3].isMap());
    // Five numbers are asked for and four are there, so the last is filled with 0.
    EXPECT_EQ(tessel::numbersInBraces(root["frame"].asString(), 5), (std::vector<float>{1, 2, 30, -4.5f, 0}));
    // A missing key gives a null value that can be indexed again and reads as 0.
    EXPECT_EQ(root["none"]["deeper"].asInt(), 0);

    const support::TestEngine engine;
    support::LogLines log;
    // Tries each proper beginning of the document, from no bytes up to all but the final '>'. Each
    // has to give null and exactly one log line, hence the count below.
    for (std::size_t size = 0; size < xml.size(); ++size) {
        engine.writeFile("cut.plist", xml.substr(0, size));
        EXPECT_TRUE(tessel::readPropertyList("cut.plist").isNull()) << size;
    }
    EXPECT_EQ(log.take().size(), xml.size());
}

TEST(SaxParser, ReportsInDocumentOrderAtAnyDepth) {
    std::string seen;
    const tessel::SaxParser parser{.onStartElement =
                                       [&](auto& name, auto& attributes) {
                                           seen += "(" + name + (attributes.empty() ? "" : attributes[0].second);
                                       },
                                   .onEndElement = [&](auto&) { seen += ")"; },
                                   .onText = [&](auto& text) { seen += "'" + text + "'"; }};
    EXPECT_TRUE(parser.parse("<a x='=1'>&lt;<b><br/></b> <c>d</c></a>"));
    EXPECT_FALSE(parser.parse("<a><b></a>"));
    // This is the first document alone: the second has a wrong closing tag and is refused without
    // a single callback. The check stands before the deep document, which also appends to seen.
    EXPECT_EQ(seen, "(a=1'<'(b(br))' '(c'd'))");

    // 100,000 elements inside one another would exhaust the stack of a parser that calls itself
    // for each level. The property list reader answers null here and must not crash either.
    std::string deep;
    for (const char* tag : {"<array>", "</array>"})
        for (int depth = 0; depth < 100'000; ++depth)
            deep += tag;
    EXPECT_TRUE(parser.parse(deep));
    EXPECT_TRUE(tessel::parsePropertyList("<plist>" + deep + "</plist>").isNull());
}

} // namespace
