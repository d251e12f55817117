// Makers of the Qt peers, one per kind of widget.
#pragma once

#include <memory>

#include "platform/peer.h"

namespace ws {

std::unique_ptr<Peer> makeWindowPeer(WSCbase* owner);
std::unique_ptr<Peer> makeDialogPeer(WSCbase* owner);
std::unique_ptr<Peer> makeLabelPeer(WSCbase* owner);
std::unique_ptr<Peer> makeButtonPeer(WSCbase* owner);
std::unique_ptr<Peer> makeFieldPeer(WSCbase* owner);
std::unique_ptr<Peer> makePulldownPeer(WSCbase* owner);
std::unique_ptr<Peer> makeFormPeer(WSCbase* owner);
std::unique_ptr<Peer> makeMenuAreaPeer(WSCbase* owner);
std::unique_ptr<Peer> makeTitledFormPeer(WSCbase* owner);
std::unique_ptr<Peer> makeIndexFormPeer(WSCbase* owner);
std::unique_ptr<Peer> makeRadioGroupPeer(WSCbase* owner);
std::unique_ptr<Peer> makeCheckGroupPeer(WSCbase* owner);
std::unique_ptr<Peer> makeFileSelectPeer(WSCbase* owner);
std::unique_ptr<Peer> makeWorkingDialogPeer(WSCbase* owner);

// The window a dialog belongs to.
QWidget* dialogParent(WSCbase* owner);

}  // namespace ws
