#pragma once
// Every drawn shape in one include.

#include <kokit/framework/Circle.h>
#include <kokit/framework/Ellipse.h>
#include <kokit/framework/Line.h>
#include <kokit/framework/PaintBox.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/RoundRect.h>
#include <kokit/framework/Shape.h>
