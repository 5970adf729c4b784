// Bytes that a plug-in hands the host: a new position (host function 1), a replacement (host function 2) and
// the answer of its rebuild during forced renumbering (host function 6). Each is followed by renumbering and
// the list rows, as in the program.

#include "core/host/FunctionRegistry.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "core/stream/SharedBytes.h"
#include "fuzz/support/FuzzApplication.h"

#include <cstddef>
#include <cstdint>

namespace {

// A stand-in for the combination plug-in, whose rebuild answers with the input.
const std::uint8_t* replyBytes = nullptr;
int replySize = 0;

int RebuildWithInput(ExeArg, ExeArg bytesPlace, ExeArg sizePlace, ExeArg)
{
    *ExeArgPointer<ExeArg>(bytesPlace) = ToExeArg(replyBytes);
    *ExeArgPointer<int>(sizePlace) = replySize;
    return ExeResult::Done;
}

// A position of the stand-in that asks to be rebuilt.
CSharedBytes StandInPosition()
{
    CPositionData position;
    position.SetHeader(PlugInType::Combination, 1, PositionKind::Kombination);
    position.SetData(PositionFlags::AmountAndPrice | PositionFlags::RebuildOnRenumber, PositionStatus::Correct, 0,
                     1.0, 2, 1.0, 0, UnitCode::Piece, nullptr, {}, nullptr, 0, {});
    CMemStream stream;
    position.WriteBlob(stream, nullptr);
    return stream.ShareBytes();
}

int CallHost(int function, ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    return ExeRegistry().CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, function, a1, a2, a3, a4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication& application = FuzzApplication::Instance();
    static const bool registered =
        ExeRegistry().RegisterExeFunction(PlugInType::Combination, 1, PlugInFunction::RefreshPosition,
                                          RebuildWithInput) == 0;
    (void)registered;
    static const CSharedBytes standIn = StandInPosition();
    replyBytes = data;
    replySize = static_cast<int>(size);

    CPlavoraExeDoc& document = application.NewDocument();
    const ExeArg bytes = ToExeArg(data);
    CallHost(HostFunction::AddPosition, 0, 0, bytes, replySize);
    CallHost(HostFunction::AddPosition, 1, 0, bytes, replySize);
    CallHost(HostFunction::ReplacePosition, 1, bytes, replySize, 0);
    document.ProjectData().AppendPosition(standIn);
    CallHost(HostFunction::UpdatePositions, 0, 0, 0, 0);
    application.PrintData(document);
    application.CloseDocuments();
    return 0;
}
