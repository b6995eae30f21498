// The first scene: the title, the objects that last for the whole run, and the wait for the remote settings.
#pragma once

class Catalog;

void BuildStartScene(const Catalog& catalog);
