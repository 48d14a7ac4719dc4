// The Workspace block manager.
#include "core/mem.h"

#include "core/envstate.h"

namespace zolma {

void intmem_(Workspace& ws, EnvState& st) {
  st.mem.workspaceWords = ws.words;
  st.model = ModelTables{.nameEncodingMode = st.model.nameEncodingMode};
  st.text.lineCount = 0;
}

}  // namespace zolma
