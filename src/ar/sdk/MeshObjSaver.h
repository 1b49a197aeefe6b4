#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace Veltrix::Ormek {

class IARSession;

/// For debugging: writes what the first AR session has meshed of the room as Wavefront OBJ files under the persistent
/// folder's "meshobj", in a folder named by the session's local start time.
class MeshObjSaver final : public Component {
public:
    static void Describe(TypeBuilder<MeshObjSaver>& type);

    void SaveMeshObj();
    /// Removes the "meshobj" folder with all in it.
    void DeleteFiles();
    const std::filesystem::path& MeshPath() const { return m_meshPath; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnSessionInitialized(Ref<IARSession> session, bool isLocal);
    void OnSessionDeinitialized(Ref<IARSession> session);

    Ref<IARSession> m_session;
    std::filesystem::path m_folder;
    std::filesystem::path m_meshPath;
};

} // namespace Veltrix::Ormek
