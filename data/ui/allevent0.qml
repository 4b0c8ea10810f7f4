// A row without names on a character's chronicle page.
import Kit

LabelRow { width: Theme.pageRow }
