// A row with names on a character's chronicle page.
import Kit

NamesRow { width: Theme.pageRow }
