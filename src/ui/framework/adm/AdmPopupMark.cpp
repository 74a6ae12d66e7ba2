/*
 * Counts the living marks, so anyOpen stays true until the last one goes.
 */
#include "ui/framework/adm/AdmPopupMark.h"

namespace View::Adm {
namespace {

int open = 0;

}  // namespace

AdmPopupMark::AdmPopupMark() { ++open; }
AdmPopupMark::~AdmPopupMark() { --open; }
bool AdmPopupMark::anyOpen() { return open > 0; }

}  // namespace View::Adm
