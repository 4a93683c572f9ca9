#include "shell/screen.h"

#include "shell/root.h"

namespace tozaro {

Screen::Screen(Root& owner, const QString& art, const QVariantMap& art_properties)
    : root(owner), sfs_global(owner.sfs_global), scenery_(owner.stage.load(art, art_properties)),
      scene(scenery_.root()) {}

} // namespace tozaro
