#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/TemplateCatalog.h"

namespace Sandbox {

// The AR moments on offer, and where each one's content lies.

namespace {

using Template = TemplateCatalog::Template;

const Server::Feature AR_MOMENTS([](Server& server) {
    server.State<TemplateCatalog>()->Set("AR_MOMENT_TEST", &Template::SetClientArMomentTemplate,
                                         {.AssetBundleName = "armoments/armoment_test",
                                          .SceneName = "ARMoment",
                                          .ArExperiencePrefab = "TestMoment",
                                          .SetupPrefab = "TestSetup",
                                          .Enabled = true});
    // Its content stands in the AR moment scene's own archive, so it names no bundle.
    server.State<TemplateCatalog>()->Set("AR_MOMENT_ALDRIC_BASIC", &Template::SetClientArMomentTemplate,
                                         {.SceneName = "ARMoment", .Enabled = true});
});

} // namespace

} // namespace Sandbox
