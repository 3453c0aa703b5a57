#pragma once

#include "qorCore/component/tutorial/TeachManager.h"

// The three step types that wait for a tap. They differ only in where they find their target.
namespace cc {

TeachSourceTypeCallBackData tapRectangleStep();
TeachSourceTypeCallBackData tapControlStep();
TeachSourceTypeCallBackData tapBesideHoleStep();

} // namespace cc
