/*
 * Checks that the mock session and backend topology answer with whatever their public fields hold,
 * while Process and Dispose, which need the library, throw NotSupportedError.
 */
#include "upload/service/MockDrovanUploadData.h"

#include <gtest/gtest.h>

namespace Ormek::Drovan {
namespace {

TEST(MockDrovanUploadData, TheSessionAndTopologyAnswerWhatIsSetAndRefuseWhatNeedsTheLibrary)
{
    MockSession session;
    EXPECT_FALSE(session.IsFinished());
    session.IsSessionFinished = true;
    EXPECT_TRUE(session.IsFinished());
    EXPECT_THROW(session.Process(), Engine::NotSupportedError);
    EXPECT_THROW(session.Dispose(), Engine::NotSupportedError);

    MockBackendTopology topology;
    topology.m_stage = *Engine::Guid::Parse("6f1d3a9c-52e8-47b0-a4c7-d81e95b3f260");
    EXPECT_EQ(topology.Stage(), topology.m_stage);
    EXPECT_THROW(topology.Dispose(), Engine::NotSupportedError);
} // neither is disposed as it ends

} // namespace
} // namespace Ormek::Drovan
