/*
 * Reports the library-wide author and version strings for this component.
 */
#include <kokit/screens/KoGetACustomPic.h>

#include <kokit/core/Version.h>

namespace kokit {

const std::string& TKoGetACustomPic::Author() const { return KokitAuthor(); }
const std::string& TKoGetACustomPic::Version() const { return KokitVersion(); }

} // namespace kokit
