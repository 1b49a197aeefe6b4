#pragma once

#include "engine/base/Files.h"

namespace Sandbox {

class Server;

/// The content bundles that the server lists and serves. They are those of the build unless a test stocks others.
namespace BundleShelf {

/// A bundle's address is this and its name.
inline constexpr std::string_view PATH = "/bundles/android/";
inline constexpr int DEFAULT_PAGE_SIZE = 50;

/// Takes the bundles that the packer wrote there, as they are now.
void Stock(Server& server, const Files::Path& folder, int pageSize = DEFAULT_PAGE_SIZE);

} // namespace BundleShelf

} // namespace Sandbox
