/*
 * Tests CStoredPosition::Read with blobs built by hand through BlobBytes and CommonPartBytes. It
 * checks what a reused object keeps between reads and which buffers and lengths it refuses.
 */
#include "plugins/common/PositionBytes.h"

#include "plugins/common/tests/ByteBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Copies the private data into a string so it compares byte for byte, zero bytes included.
std::string PrivateDataOf(const CStoredPosition& stored)
{
    return std::string(reinterpret_cast<const char*>(stored.PrivateData.GetBuffer()), stored.PrivateData.GetLength());
}

// One stored position read blob after blob holds the fields and private data of the last blob only.
TEST(StoredPosition, HoldsTheFieldsOfTheBlobReadLast)
{
    CommonPartBytes two;
    two.Amount = 3;
    two.Lines = {"Kombination 2-fach senkrecht", "Rahmen 2-fach senkrecht (R-2)"};
    two.ManualNrFlag = 1;
    two.ManualNr = "K-7";
    CommonPartBytes one;
    one.Amount = 1;
    one.Lines = {"Zwischentext"};

    const std::string combination = BlobBytes(1, 1, 1, "Kombinationsdaten", two.Bytes());
    CStoredPosition stored;
    ASSERT_TRUE(stored.Read(combination.data(), static_cast<int>(combination.size())));
    EXPECT_EQ(3.0, stored.Common.Amount);
    EXPECT_TRUE(stored.Common.Lines.empty()) << "a rebuild makes its lines anew";
    EXPECT_EQ("K-7", stored.Common.ManualNr);
    EXPECT_EQ("Kombinationsdaten", PrivateDataOf(stored));

    const std::string textLine = BlobBytes(4, 1, 1, "Text", one.Bytes());
    ASSERT_TRUE(stored.Read(textLine.data(), static_cast<int>(textLine.size())));
    EXPECT_EQ(4, stored.Header.PlugInTyp);
    EXPECT_EQ(1.0, stored.Common.Amount);
    // The second blob has no manual number, and reading it clears the K-7 left from the first
    // read, so no field carries over from an earlier blob.
    EXPECT_EQ(0, stored.Common.ManualNrFlag);
    EXPECT_EQ("", stored.Common.ManualNr);
    EXPECT_EQ("Text", PrivateDataOf(stored));
}

TEST(StoredPosition, RefusesWhatIsNoBlob)
{
    const std::string blob = BlobBytes(1, 1, 1, "", CommonPartBytes().Bytes());
    CStoredPosition stored;
    EXPECT_FALSE(stored.Read(nullptr, 10));
    EXPECT_FALSE(stored.Read(blob.data(), -1));
    // Twenty bytes stop inside the header of six int32 fields (24 bytes), so a blob cut short is
    // refused, like a null buffer or a negative length.
    EXPECT_FALSE(stored.Read(blob.data(), 20));
    EXPECT_TRUE(stored.Read(blob.data(), static_cast<int>(blob.size())));
}

} // namespace
