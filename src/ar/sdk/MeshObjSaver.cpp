/*
 * Writes the mesh of the AR session it follows as OBJ text on request. Waking subscribes to the
 * session factory; the first session reported is held until it deinitializes, along with a folder
 * path stamped at that moment. SaveMeshObj reads that session's mesh and writes one file under the
 * path, so it logs an error when no session is held.
 */
#include "ar/sdk/MeshObjSaver.h"

#include "ar/sdk/ARFactories.h"
#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Veltrix::Ormek {

void MeshObjSaver::Describe(TypeBuilder<MeshObjSaver>& type)
{
    type.Method<&MeshObjSaver::SaveMeshObj>().Method<&MeshObjSaver::DeleteFiles>();
}

void MeshObjSaver::OnAwake()
{
    ARSessionFactory::AddSessionInitialized({this, &MeshObjSaver::OnSessionInitialized});
}

void MeshObjSaver::OnDestroy()
{
    ARSessionFactory::RemoveSessionInitialized({this, &MeshObjSaver::OnSessionInitialized});
}

void MeshObjSaver::OnSessionInitialized(Ref<IARSession> session, bool)
{
    // While one session is held, others are ignored, so its saves share a folder. Once it ends,
    // the next one reported is taken.
    if (m_session || !session)
        return;
    m_session = session;
    m_folder = Folders::Persistent() / "meshobj";
    m_meshPath = m_folder / Time::LocalNow().ToString("yyyyMMdd-HHmmss");
    session->Deinitialized += {this, &MeshObjSaver::OnSessionDeinitialized};
}

void MeshObjSaver::OnSessionDeinitialized(Ref<IARSession>)
{
    m_session = nullptr;
    m_meshPath.clear();
}

void MeshObjSaver::SaveMeshObj()
{
    if (!m_session)
        return LogError("Failed to save mesh because no ARSession was initialized.");
    if (m_meshPath.empty())
        return LogError("Failed to save mesh because no mesh path was specified.");
    const std::shared_ptr<IARMesh> mesh = m_session->Mesh();
    if (!mesh)
        return LogError("Mesh data was was not found in a form compatible with MeshSaver.");
    if (mesh->MeshBlockCount() == 0)
        return LogError("Failed to save mesh because no mesh blocks were found.");
    const std::vector<float> vertices = mesh->GetNativeVertexArray();
    const std::vector<int> faces = mesh->GetNativeFaceArray();
    LogInfo("vertex length: {} {}", mesh->MeshVertexCount(), vertices.size());
    std::string obj;
    // Three floats make one vertex. Testing i + 2 leaves out an incomplete triple and, unlike
    // size() - 2, cannot wrap on an empty array.
    for (size_t i = 0; i + 2 < vertices.size() && i / 3 < static_cast<size_t>(mesh->MeshVertexCount()); i += 3)
        obj += fmt::format("v {} {} {}\n", vertices[i], vertices[i + 1], vertices[i + 2]);
    // OBJ counts vertices from 1 and the mesh from 0: the triangle 0, 1, 2 becomes "f 1 2 3".
    for (size_t i = 0; i + 2 < faces.size(); i += 3)
        obj += fmt::format("f {} {} {}\n", faces[i] + 1, faces[i + 1] + 1, faces[i + 2] + 1);
    // The mesh version in the name keeps saves of different versions apart.
    Files::WriteText(m_meshPath / fmt::format("mesh_{}.obj", mesh->MeshVersion()), obj);
}

void MeshObjSaver::DeleteFiles()
{
    Files::RemoveAll(Folders::Persistent() / "meshobj");
}

} // namespace Veltrix::Ormek
