#pragma once
// The game's icon, for its windows and the desktop's task list.
#include <QIcon>

namespace totepon {

// The chick's face at every size a desktop asks for, 16 to 512 pixels, each
// decoded only when asked for.
QIcon GameIcon();

}  // namespace totepon
